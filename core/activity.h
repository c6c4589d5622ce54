#pragma once
// One activity (mission) of a level scene. It disables its own object at creation; the sequencer
// enables it, which starts it: the player is placed and chosen, the start is logged and, after
// OnInitDelayTimer seconds of game time, OnInit runs. Completion and failure may be requested any
// number of times; each repeats all its effects.
#include "core/player.h"
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace nw {
class Transform;
}

namespace AS {

class UIManager;

class Activity : public nw::Component {
public:
    nw::Ref<nw::Transform> PlayerInitPosition;
    int Cash = 100;
    float OnInitDelayTimer = 0;
    Player player = Player::Male;
    nw::CallbackList OnInit;
    nw::CallbackList OnComplete;
    nw::CallbackList OnFailed;

    // Starts the start delay again: OnInit runs after OnInitDelayTimer seconds.
    void OnActivityInit();
    // Completes (or fails) after `delay` seconds of game time; 0 lands on the next frame.
    void ActivityComplete(float delay);
    void ActivityFail(float delay);
    void ActivityComplete();
    void ActivityFailed();

    void OnCreate() override;
    void OnEnable() override;

private:
    nw::Routine RunOnInitAfter(float delay);
    nw::Routine CompleteAfter(float delay);
    nw::Routine FailAfter(float delay);

    nw::Ref<UIManager> UI;
};

// Logs a screen view through the game manager, when there is one.
void LogScreenView(const std::string& name);

} // namespace AS
