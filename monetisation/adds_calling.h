#pragma once
// The game's entry points into advertising, as gameplay uses them.
class AddsCalling {
public:
    // Every second call shows an interstitial: when "Hi_Ads" is 0 it becomes 1 and nothing is shown;
    // when it is 1, Hi_Ads runs and "Hi_Ads" becomes 0.
    static void Show_Ads();
    // Shows an interstitial now when ads are allowed ("adspur" 0, "AmazonAds" 0, "Show_Ads" 1).
    // Throws while the build has no ad-mediation service to show one with.
    static void Hi_Ads();
};
