/*
 * Forwards reads and writes to the settings store, supplying the key's default on reads.
 */
#include "frontend/stored_setting_keys.h"

#include "platform/stored_settings.h"

int GetStoredSetting(const StoredSettingKey& key) {
    return nw::StoredSettings::GetInt(key.Name, key.Default);
}

void SetStoredSetting(const StoredSettingKey& key, int value) {
    nw::StoredSettings::SetInt(key.Name, value);
}
