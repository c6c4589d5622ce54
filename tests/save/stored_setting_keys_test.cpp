/*
 * Checks the StoredSettingKeys table against the settings store: names are unique, absent keys
 * read their defaults, and written values come back.
 */
#include "frontend/stored_setting_keys.h"
#include "platform/stored_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(StoredSettingKeys, AbsentKeysReadTheirDefaultsVolumeOneAllOthersZero) {
    nw::TempFolder dir;
    nw::StoredSettingsSession session(dir.path());
    std::set<std::string_view> names;
    for (const StoredSettingKey& key : StoredSettingKeys::All) {
        EXPECT_TRUE(names.insert(key.Name).second) << "listed twice: " << key.Name;
        EXPECT_EQ(GetStoredSetting(key), key.Name == "Volume" ? 1 : 0) << key.Name;
    }
    // Adding a key to the table or removing one means changing this count.
    EXPECT_EQ(names.size(), 23u);
}

TEST(StoredSettingKeys, WrittenValuesAreReadBackUnderTheExactKeyName) {
    nw::TempFolder dir;
    nw::StoredSettingsSession session(dir.path());
    SetStoredSetting(StoredSettingKeys::Volume, 0);
    SetStoredSetting(StoredSettingKeys::Index, 4);
    EXPECT_EQ(GetStoredSetting(StoredSettingKeys::Volume), 0);
    // Goes past the key table to the store, which pins the lower-case spelling.
    EXPECT_EQ(nw::StoredSettings::GetInt("index"), 4);
}

} // namespace
