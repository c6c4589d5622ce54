#pragma once
// The scene table: entry i names the level scene that holds activity number i. The first table
// created lives for the rest of the run; a table in a later scene removes its own object.
#include "core/singleton.h"
#include "platform/component.h"

#include <string>
#include <vector>

namespace AS {

struct SceneData {
    std::string sceneName;
};

class SceneDataHandler : public nw::Component, public SceneSingleton<SceneDataHandler> {
public:
    std::vector<SceneData> sceneData;

    // The level scene of activity number `activity`, or "" when the table has no such entry.
    std::string SceneNameFor(int activity) const;

    void OnCreate() override;
};

} // namespace AS
