#pragma once
// Every stored-setting key the game uses, with the value a missing key reads as. Readers and
// writers go through this table so the default of a key lives in one place.
#include <array>
#include <string_view>

struct StoredSettingKey {
    std::string_view Name;
    int Default = 0;
};

struct StoredSettingKeys {
    // Progress and menu choices.
    static constexpr StoredSettingKey Activity{"Activity", 0};
    static constexpr StoredSettingKey UnlockLevel{"UnlockLevel", 0};
    static constexpr StoredSettingKey Coins{"Coins", 0};
    static constexpr StoredSettingKey Couple{"Couple", 0};
    static constexpr StoredSettingKey Couples{"Couples", 0};
    static constexpr StoredSettingKey Gender{"Gender", 0};
    static constexpr StoredSettingKey Baby{"Baby", 0};
    static constexpr StoredSettingKey Volume{"Volume", 1}; // sound on until switched off
    static constexpr StoredSettingKey Index{"index", 0};
    static constexpr StoredSettingKey Refresh{"refresh", 0};
    // The advertising and cross-promotion layer's flags.
    static constexpr StoredSettingKey Banner{"banner", 0};
    static constexpr StoredSettingKey Hbanner{"Hbanner", 0};
    static constexpr StoredSettingKey Hbannerr{"Hbannerr", 0};
    static constexpr StoredSettingKey Adspur{"adspur", 0};
    static constexpr StoredSettingKey TwoAds{"2ads", 0};
    static constexpr StoredSettingKey Disapleit{"disapleit", 0};
    static constexpr StoredSettingKey IsFamily{"IsFamily", 0};
    static constexpr StoredSettingKey AmazonAds{"AmazonAds", 0};
    static constexpr StoredSettingKey ShowAds{"Show_Ads", 0};
    static constexpr StoredSettingKey HiAds{"Hi_Ads", 0};
    static constexpr StoredSettingKey Pop{"POP", 0};
    static constexpr StoredSettingKey Mgru{"MGRU", 0};
    static constexpr StoredSettingKey Update{"update", 0};

    static constexpr std::array All{Activity, UnlockLevel, Coins,  Couple,    Couples,  Gender,
                                    Baby,     Volume,      Index,  Refresh,   Banner,   Hbanner,
                                    Hbannerr, Adspur,      TwoAds, Disapleit, IsFamily, AmazonAds,
                                    ShowAds,  HiAds,       Pop,    Mgru,      Update};
};

// The stored value, or the key's default when it was never set.
int GetStoredSetting(const StoredSettingKey& key);
void SetStoredSetting(const StoredSettingKey& key, int value);
