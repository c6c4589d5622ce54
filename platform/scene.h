#pragma once
// A loaded scene: its name, its place in the build list and its root objects in order.
#include "platform/scene_object.h"

#include <memory>
#include <string>
#include <vector>

namespace nw {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& Name() const { return name_; }
    // -1 for scenes that are not in the build list (the survivors' scene, scenes made in code).
    int BuildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    const LifeTokenPtr& LifeTokenOf() const { return token_; }

private:
    friend class Engine;
    friend struct SceneAccess;
    friend class SceneObject;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    LifeTokenPtr token_ = std::make_shared<LifeToken>();
};

} // namespace nw
