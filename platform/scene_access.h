#pragma once
// Raw access for the scene loader: building object trees that are not live yet, without
// running any life-cycle call. Not for game code.
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

#include <memory>

namespace nw {

struct SceneAccess {
    static void SetActiveFlag(SceneObject& o, bool active) { o.activeSelf_ = active; }
    static void SetEnabledFlag(Component& c, bool enabled) { c.enabled_ = enabled; }
    static SceneObject& AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
        child->transform_.parent_ = &parent.transform_;
        parent.children_.push_back(std::move(child));
        return *parent.children_.back();
    }
    static Component& AddComponent(SceneObject& o, std::unique_ptr<Component> c) {
        c->object_ = &o;
        o.components_.push_back(std::move(c));
        return *o.components_.back();
    }
    // Gives a built tree to a scene (or to a parent, for templates); the tree is not live yet.
    static SceneObject& AddRoot(Scene& scene, std::unique_ptr<SceneObject> root) {
        SetScene(*root, &scene);
        scene.roots_.push_back(std::move(root));
        return *scene.roots_.back();
    }
    static void SetScene(SceneObject& root, Scene* scene) {
        root.scene_ = scene;
        for (auto& c : root.children_)
            SetScene(*c, scene);
    }
};

} // namespace nw
