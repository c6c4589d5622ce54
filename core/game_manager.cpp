/*
 * Serves other components through GameManager::Instance(): it runs the shared frame and physics
 * lists, controls and places the player, and passes screen names and ad requests on. Tick
 * subscribers join and leave through the free functions at the end, which identify a binding by
 * its owner and a fixed name.
 */
#include "core/game_manager.h"

#include "characters/controller_input_manager.h"
#include "core/as_methods.h"
#include "core/tick_contract.h"
#include "monetisation/adds_calling.h"
#include "monetisation/google_analytics.h"
#include "platform/class_registry.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/time.h"

namespace AS {

void GameManager::InitAllBehavior() {
    nw::Time::SetTargetFrameRate(60);
    // Looked up once here and kept, so SetControlls does nothing while this is empty, and a Player
    // assigned later needs another run.
    m_Controller = Player ? nw::Ref<ControllerInputManager>(Player->Get<ControllerInputManager>()) : nullptr;
    if (!m_InitAllBehavior.Empty())
        m_InitAllBehavior.Run();
}

void GameManager::OnFrame() {
    if (!m_TickUpdate.Empty())
        m_TickUpdate.Run();
}

void GameManager::OnPhysicsStep() {
    if (!m_FixedTickUpdate.Empty())
        m_FixedTickUpdate.Run();
}

void GameManager::SetControlls(bool value) {
    if (m_Controller)
        m_Controller->CanControl = value;
}

void GameManager::SetPlayerPosition(nw::Transform* t) {
    if (Player && t)
        ASMethods::Align(Player->GetTransform(), *t);
}

void GameManager::TimeScale(float time) {
    nw::Time::SetTimeScale(time);
}

void GameManager::GoogleAnalytic(std::string str) {
    // A failing analytics client must not interrupt the caller, for example an activity about to
    // run OnComplete. With no client, or after an exception, the name goes to the log instead.
    try {
        if (GoogleAnalytics* client = GoogleAnalytics::instance.Get()) {
            client->LogScreen(str);
            return;
        }
    } catch (...) {
    }
    nw::Debug::Log(str);
}

void GameManager::Ads() {
    try {
        AddsCalling::Show_Ads();
    } catch (...) {
        nw::Debug::Log("No Ads");
    }
}

void AddTickUpdate(nw::Component& owner, IUpdateOptimizer& tick) {
    // The handler captures `tick` by reference, so the object must live until it is removed.
    // Without a game manager nothing is added and nothing retries, so owners have to subscribe
    // once one exists.
    if (GameManager* gm = GameManager::Instance())
        gm->m_TickUpdate.Add(owner, "TickUpdate", [&tick] { tick.TickUpdate(); });
}

void RemoveTickUpdate(nw::Component& owner, IUpdateOptimizer&) {
    // The name must equal the one used when adding; the second argument plays no part in the
    // match.
    if (GameManager* gm = GameManager::Instance())
        gm->m_TickUpdate.Remove(owner, "TickUpdate");
}

void AddFixedTickUpdate(nw::Component& owner, IFixedUpdateOptimizer& tick) {
    // Kept in a separate list that OnPhysicsStep runs; `tick` is again held by reference.
    if (GameManager* gm = GameManager::Instance())
        gm->m_FixedTickUpdate.Add(owner, "FixedTickUpdate", [&tick] { tick.FixedTickUpdate(); });
}

void RemoveFixedTickUpdate(nw::Component& owner, IFixedUpdateOptimizer&) {
    if (GameManager* gm = GameManager::Instance())
        gm->m_FixedTickUpdate.Remove(owner, "FixedTickUpdate");
}

NW_REGISTER_COMPONENT(GameManager) {
    c.Field("Player", &GameManager::Player);
    c.Field("aiCo", &GameManager::aiCo);
    c.Operation("SetControlls", &GameManager::SetControlls);
    c.Operation("SetPlayerPosition", &GameManager::SetPlayerPosition);
    c.Operation("TimeScale", &GameManager::TimeScale);
    c.Operation("GoogleAnalytic", &GameManager::GoogleAnalytic);
    c.Operation("Ads", &GameManager::Ads);
}

} // namespace AS
