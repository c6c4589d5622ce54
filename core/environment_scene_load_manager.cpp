/*
 * Brings up a level in one routine: additive load, wait for the game manager, a further second,
 * then the sequencer's Init. Each LoadScene call goes through all of it, so a later load also
 * selects and restarts the stored activity.
 */
#include "core/environment_scene_load_manager.h"

#include "core/activity_manager.h"
#include "core/game_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"
#include "platform/scenes.h"
#include "platform/time.h"

namespace AS {

void EnvironmentSceneLoadManager::OnCreate() {
    ClaimInstance();
    if (Env)
        Env->SetActive(true);
    LoadScene("Controller");
}

void EnvironmentSceneLoadManager::LoadScene(std::string str) {
    StartRoutine(LoadingRoutine(std::move(str)));
}

nw::Routine EnvironmentSceneLoadManager::LoadingRoutine(std::string scene) {
    // The one-second wait below counts game time, so a time scale left at 0 would hold it forever.
    nw::Time::SetTimeScale(1);
    operation = nw::Scenes::LoadAsync(scene, nw::LoadMode::Added);
    while (!operation->IsDone())
        co_await nw::NextFrame();
    // The controller scene brings the game manager; without one the activities never start.
    while (!GameManager::Instance())
        co_await nw::NextFrame();
    co_await nw::WaitSeconds(1);
    if (ActivityManager* sequencer = ActivityManager::Instance())
        sequencer->Init();
}

NW_REGISTER_COMPONENT(EnvironmentSceneLoadManager) {
    c.Field("Env", &EnvironmentSceneLoadManager::Env);
    c.Operation("LoadScene", &EnvironmentSceneLoadManager::LoadScene);
}

} // namespace AS
