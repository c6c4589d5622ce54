/*
 * Selects the running activity from the stored activity number and remembers it in
 * currentActivity. Init and NextActivity are the same step, and neither changes the stored number,
 * so it must be set before they are called. Skip and fail act on the remembered activity, while
 * the unlock rule works on stored settings alone.
 */
#include "core/activity_manager.h"

#include "core/activity.h"
#include "frontend/stored_setting_keys.h"
#include "household/my_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"

namespace AS {

void ActivityManager::Init() {
    NextActivity();
}

void ActivityManager::NextActivity() {
    if (MyManager* hub = MyManager::Instance())
        hub->SetSceneAudioVolume(1);
    // Everything goes off before the choice, so an activity that was already running is enabled
    // anew and starts again.
    for (const ActivityData& entry : Activity)
        if (entry.m_Activity)
            entry.m_Activity->Object().SetActive(false);
    const int stored = GetStoredSetting(StoredSettingKeys::Activity);
    for (const ActivityData& entry : Activity) {
        if (entry.LevelIndex != stored)
            continue;
        if (entry.m_Activity) {
            entry.m_Activity->Object().SetActive(true);
            currentActivity = entry.m_Activity;
        }
        // The first matching entry ends the search even if its reference is empty; then, as with
        // no match, currentActivity keeps its earlier value.
        return;
    }
}

void ActivityManager::CurrentActivityComplete() {
    AS::Activity* current = currentActivity.Get();
    if (!current)
        return;
    // Copied before the call, because the lists it runs may remove the activity and `current` is a
    // plain pointer.
    const std::string name = current->Object().Name();
    current->ActivityComplete();
    LogScreenView(name + " Skip");
}

void ActivityManager::CurrentActivityFailed() {
    AS::Activity* current = currentActivity.Get();
    if (!current)
        return;
    const std::string name = current->Object().Name();
    current->ActivityFailed();
    LogScreenView(name + " Skip");
}

void ActivityManager::NexActivityUnlock() {
    const int unlocked = GetStoredSetting(StoredSettingKeys::UnlockLevel);
    // With both settings at 3 the limit becomes 4; a repeat with the activity still at 3 compares
    // 3 with 4 and changes nothing.
    if (GetStoredSetting(StoredSettingKeys::Activity) == unlocked)
        SetStoredSetting(StoredSettingKeys::UnlockLevel, unlocked + 1);
}

NW_REGISTER_RECORD(ActivityData) {
    c.Field("LevelIndex", &ActivityData::LevelIndex);
    c.Field("m_Activity", &ActivityData::m_Activity);
}

NW_REGISTER_COMPONENT(ActivityManager) {
    c.Field("InitFromGameManager", &ActivityManager::InitFromGameManager);
    c.Field("Activity", &ActivityManager::Activity);
    c.Operation("Init", &ActivityManager::Init);
    c.Operation("NextActivity", &ActivityManager::NextActivity);
    c.Operation("CurrentActivityComplete", &ActivityManager::CurrentActivityComplete);
    c.Operation("CurrentActivityFailed", &ActivityManager::CurrentActivityFailed);
    c.Operation("NexActivityUnlock", &ActivityManager::NexActivityUnlock);
}

} // namespace AS
