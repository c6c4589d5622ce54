/*
 * Ties the save logic of DataManagerCore to a scene component with one shared instance. OnCreate
 * claims g_instance, keeps the object across scene changes and loads the record; OnDestroy gives
 * the slot up.
 */
#include "frontend/data_manager.h"

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/search.h"

namespace {
nw::Ref<DataManager> g_instance;
} // namespace

DataManager* DataManager::Instance() {
    if (DataManager* stored = g_instance.Get())
        return stored;
    return nw::Engine::CurrentOrNull() ? nw::FindFirst<DataManager>() : nullptr;
}

void DataManager::OnCreate() {
    // A duplicate leaves before LoadOrCreate, so it neither reads nor writes the save file.
    if (DataManager* live = g_instance.Get(); live && live != this) {
        nw::Destroy(Object());
        return;
    }
    g_instance = this;
    nw::KeepAcrossScenes(Object());
    LoadOrCreate();
}

void DataManager::SetCoins(int coins, nw::Text* text) {
    std::string shown;
    DataManagerCore::SetCoins(coins, text ? &shown : nullptr);
    if (text)
        text->SetText(shown);
}

void DataManager::OnDestroy() {
    // A rejected duplicate is destroyed too; the comparison stops it from clearing the live
    // manager's slot.
    if (g_instance.Get() == this)
        g_instance.Reset();
}

NW_REGISTER_COMPONENT(DataManager) {
    c.Operation("Save", &DataManager::Save);
    c.Operation("Load", &DataManager::Load);
    c.Operation("SaveAndLoad", &DataManager::SaveAndLoad);
    c.Operation("UnlockNextLevel", &DataManager::UnlockNextLevel);
    // The method is inherited, so its plain pointer belongs to DataManagerCore; the cast makes it
    // a DataManager member pointer.
    c.Operation("UnlockAllLevels", static_cast<void (DataManager::*)(int)>(&DataManager::UnlockAllLevels));
    c.Operation("UnlockAllWeapons", &DataManager::UnlockAllWeapons);
}
