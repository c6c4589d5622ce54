#pragma once
// The sequencer of a level scene: enables the one activity whose LevelIndex is the stored activity
// number, and offers skip, fail and the unlock rule to the HUD and the scene.
#include "core/singleton.h"
#include "platform/component.h"
#include "platform/ref.h"

#include <vector>

namespace AS {

class Activity;

struct ActivityData {
    int LevelIndex = 0;
    nw::Ref<AS::Activity> m_Activity;
};

class ActivityManager : public nw::Component, public StoredSingleton<ActivityManager> {
public:
    // Carried like the other managers' flag; the environment loader calls Init whatever it says.
    bool InitFromGameManager = true;
    std::vector<ActivityData> Activity;

    void Init();
    void NextActivity();
    void CurrentActivityComplete();
    void CurrentActivityFailed();
    // When the stored activity is the highest unlocked one, the next one unlocks.
    void NexActivityUnlock();

    AS::Activity* CurrentActivity() const { return currentActivity.Get(); }

    void OnCreate() override { ClaimInstance(); }

private:
    nw::Ref<AS::Activity> currentActivity;
};

} // namespace AS
