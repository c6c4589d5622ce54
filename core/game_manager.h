#pragma once
// The hub of a gameplay scene: the initialisation broadcast, the per-frame and per-physics-step
// tick lists, the two characters and the switch that lets the player's input move the character,
// and the analytics and interstitial wrappers that never let a failure reach the caller.
#include "core/action_list.h"
#include "core/singleton.h"
#include "platform/component.h"
#include "platform/ref.h"

#include <string>

namespace nw {
class SceneObject;
class Transform;
} // namespace nw

namespace AS {

class ControllerInputManager;

// The three lists are one kind; the types name their use.
class m_InitAll : public ActionList {};
class TickUpdate : public ActionList {};
class FixedTickUpdate : public ActionList {};

class GameManager : public nw::Component, public SceneSingleton<GameManager> {
public:
    m_InitAll m_InitAllBehavior;
    AS::TickUpdate m_TickUpdate;
    AS::FixedTickUpdate m_FixedTickUpdate;
    // The character the player controls and the companion; the objects carry their animation
    // controllers and the characters' other components.
    nw::Ref<nw::SceneObject> Player;
    nw::Ref<nw::SceneObject> aiCo;

    // True lets the player's input move the character; before the broadcast it changes nothing.
    void SetControlls(bool value);
    // Snaps the player character to the position and rotation of `t`.
    void SetPlayerPosition(nw::Transform* t);
    void TimeScale(float time);
    // Logs a screen view; without an analytics client, or when it fails, `str` goes to the debug log.
    void GoogleAnalytic(std::string str);
    // Requests an interstitial; when that fails "No Ads" goes to the debug log.
    void Ads();

    ControllerInputManager* Controller() const { return m_Controller.Get(); }

    void OnCreate() override { ClaimInstance(); }
    void OnStart() override { InitAllBehavior(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void InitAllBehavior();

    nw::Ref<ControllerInputManager> m_Controller;
};

} // namespace AS
