/*
 * Gates interstitials behind stored flags: Show_Ads flips a stored toggle, and on every second
 * call passes on to Hi_Ads, which checks the permission flags.
 */
#include "monetisation/adds_calling.h"

#include "frontend/stored_setting_keys.h"

#include <stdexcept>

void AddsCalling::Show_Ads() {
    if (GetStoredSetting(StoredSettingKeys::HiAds) == 0) {
        SetStoredSetting(StoredSettingKeys::HiAds, 1);
        return;
    }
    // The alternation moves on even when the ad cannot be shown.
    SetStoredSetting(StoredSettingKeys::HiAds, 0);
    Hi_Ads();
}

void AddsCalling::Hi_Ads() {
    // With nothing stored, ShowAds reads 0, so this returns before the throw.
    if (GetStoredSetting(StoredSettingKeys::Adspur) != 0 ||
        GetStoredSetting(StoredSettingKeys::AmazonAds) != 0 ||
        GetStoredSetting(StoredSettingKeys::ShowAds) != 1)
        return;
    throw std::runtime_error("no ad-mediation service in this build");
}
