#pragma once
// Lives in every level scene: at creation it enables the level's environment and loads the shared
// scene "Controller" additively; one second of game time after the load, once a game manager exists,
// it starts the activity sequencer.
#include "core/singleton.h"
#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

#include <memory>
#include <string>

namespace nw {
class SceneObject;
}

namespace AS {

class EnvironmentSceneLoadManager : public nw::Component, public SceneSingleton<EnvironmentSceneLoadManager> {
public:
    nw::Ref<nw::SceneObject> Env;

    // Adds the scene `str` the same way, ending with the sequencer's Init one second after the load.
    void LoadScene(std::string str);

    void OnCreate() override;

private:
    nw::Routine LoadingRoutine(std::string scene);

    std::shared_ptr<nw::AsyncOperation> operation;
};

} // namespace AS
