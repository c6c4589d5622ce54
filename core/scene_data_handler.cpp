/*
 * Looks up level scene names by activity number and keeps one table alive across scene changes.
 */
#include "core/scene_data_handler.h"

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace AS {

std::string SceneDataHandler::SceneNameFor(int activity) const {
    // With five entries the numbers 0 to 4 are valid.
    if (activity < 0 || static_cast<std::size_t>(activity) >= sceneData.size())
        return {};
    return sceneData[static_cast<std::size_t>(activity)].sceneName;
}

void SceneDataHandler::OnCreate() {
    // Instance() may search the scenes and find this very component, hence the comparison with
    // this.
    SceneDataHandler* first = Instance();
    if (first && first != this) {
        nw::Destroy(Object());
        return;
    }
    ClaimInstance();
    nw::KeepAcrossScenes(Object().GetTransform().Root()->Object());
}

NW_REGISTER_RECORD(SceneData) {
    c.Field("sceneName", &SceneData::sceneName);
}

NW_REGISTER_COMPONENT(SceneDataHandler) {
    c.Field("sceneData", &SceneDataHandler::sceneData);
}

} // namespace AS
