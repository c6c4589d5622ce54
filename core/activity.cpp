/*
 * Carries one activity from its enable to its outcome. Enabling takes the HUD reference, places
 * the player and starts a timed routine that ends in OnInit. Each outcome has a delayed entry,
 * which only waits and then calls the immediate one; the immediate one tells the HUD, runs the
 * scene's list and then asks the game manager for ads.
 */
#include "core/activity.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"

namespace AS {

void LogScreenView(const std::string& name) {
    if (GameManager* gm = GameManager::Instance())
        gm->GoogleAnalytic(name);
}

void Activity::OnCreate() {
    // Every activity starts disabled whatever the scene saved; only the sequencer enables one.
    Object().SetActive(false);
}

void Activity::OnEnable() {
    // Taken afresh at each enable; the outcome methods use this reference and skip the HUD step
    // while it is empty.
    UI = nw::Ref<UIManager>(UIManager::Instance());
    GameManager* gm = GameManager::Instance();
    if (PlayerInitPosition && gm)
        gm->SetPlayerPosition(PlayerInitPosition.Get());
    // Choosing the spouse for `player` goes through the scene state hub once it forwards to the family
    // roster; until then the scene keeps the characters it has.
    LogScreenView(Object().Name() + " Activity Start");
    StartRoutine(RunOnInitAfter(OnInitDelayTimer));
}

void Activity::OnActivityInit() {
    // Does not cancel a wait that is already running: called during the one from OnEnable, it
    // leads to two runs of OnInit.
    StartRoutine(RunOnInitAfter(OnInitDelayTimer));
}

void Activity::ActivityComplete(float delay) {
    // The wait is a routine of this object, so deactivating the object before `delay` has passed
    // drops the completion.
    StartRoutine(CompleteAfter(delay));
}

void Activity::ActivityFail(float delay) {
    StartRoutine(FailAfter(delay));
}

void Activity::ActivityComplete() {
    if (UI)
        UI->MissionComplete(Cash);
    LogScreenView(Object().Name() + " Activity Completed");
    OnComplete.Run();
    if (GameManager* gm = GameManager::Instance())
        gm->Ads();
}

void Activity::ActivityFailed() {
    if (UI)
        UI->MissionFailed();
    // Unlike a completion, a failure logs no screen view of its own.
    OnFailed.Run();
    if (GameManager* gm = GameManager::Instance())
        gm->Ads();
}

nw::Routine Activity::RunOnInitAfter(float delay) {
    co_await nw::WaitSeconds(delay);
    OnInit.Run();
}

nw::Routine Activity::CompleteAfter(float delay) {
    co_await nw::WaitSeconds(delay);
    ActivityComplete();
}

nw::Routine Activity::FailAfter(float delay) {
    co_await nw::WaitSeconds(delay);
    ActivityFailed();
}

NW_REGISTER_ENUM(Player, {"Male", Player::Male}, {"Female", Player::Female});

NW_REGISTER_COMPONENT(Activity) {
    c.Field("PlayerInitPosition", &Activity::PlayerInitPosition);
    c.Field("Cash", &Activity::Cash);
    c.Field("OnInitDelayTimer", &Activity::OnInitDelayTimer);
    c.Field("player", &Activity::player);
    c.Field("OnInit", &Activity::OnInit);
    c.Field("OnComplete", &Activity::OnComplete);
    c.Field("OnFailed", &Activity::OnFailed);
    c.Operation("OnActivityInit", &Activity::OnActivityInit);
    // Two overloads share this name, so the cast selects the member pointer; without it the
    // expression would be ambiguous.
    c.Operation("ActivityComplete", static_cast<void (Activity::*)(float)>(&Activity::ActivityComplete));
    c.Operation("ActivityFail", &Activity::ActivityFail);
    c.Operation("ActivityComplete", static_cast<void (Activity::*)()>(&Activity::ActivityComplete));
    c.Operation("ActivityFailed", &Activity::ActivityFailed);
}

} // namespace AS
