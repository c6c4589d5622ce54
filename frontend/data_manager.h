#pragma once
// The save-file manager of the scenes: one lives from its first creation to the end of the run,
// surviving scene changes; a second one destroys its own object at once.
#include "frontend/data_manager_core.h"
#include "platform/component.h"
#include "platform/ui_graphic.h"

class DataManager : public nw::Component, public DataManagerCore {
public:
    // The stored manager while it lives, otherwise the first one found in the loaded scenes.
    static DataManager* Instance();

    using DataManagerCore::SetCoins;
    // Adds `coins` and shows "X<total>" in the text widget when given.
    void SetCoins(int coins, nw::Text* text);

    void OnCreate() override;
    void OnDestroy() override;
};
