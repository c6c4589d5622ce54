#pragma once
// The save-file manager of the scenes: one lives from its first creation to the end of the run,
// surviving scene changes; a second one destroys its own object at once.
#include "frontend/data_manager_core.h"
#include "platform/component.h"

class DataManager : public nw::Component, public DataManagerCore {
public:
    // The stored manager while it lives, otherwise the first one found in the loaded scenes.
    static DataManager* Instance();

    void OnCreate() override;
    void OnDestroy() override;
};
