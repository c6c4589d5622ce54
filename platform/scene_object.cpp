/*
 * Keeps an object's active state and its components' life-cycle calls in step. SetActive compares
 * the effective state before and after the change and walks the subtree only when that state flips
 * on a live object. Components are created on first activation, either there or in AddExisting.
 * The calls made on the way can change the tree, so state is tested again after them.
 */
#include "platform/scene_object.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace nw {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Holders of the shared token can outlive the object and learn from this that it is gone.
    token_->alive = false;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("SceneObject::SetLayer: layer " + std::to_string(layer) + " of '" + name_ +
                        "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->Object().activeSelf_)
            return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed())
        return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent both values are false, so only the flag changes; activating the
    // parent later reaches this object through ActivateTree.
    bool now = ActiveInHierarchy();
    if (!live_ || was == now)
        return;
    if (now)
        ActivateTree();
    else
        DeactivateTree();
}

Component& SceneObject::AddExisting(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    if (live_ && ActiveInHierarchy()) {
        // Set before the call, so that an OnCreate which switches the object off and on again does
        // not create the component twice.
        c.created_ = true;
        c.OnCreate();
        if (c.enabled_ && !c.IsDestroyed() && ActiveInHierarchy())
            Engine::Current().OnEnabled(c);
    }
    return c;
}

// Runs creation (first time) and enable calls for this newly active object and its active children.
void SceneObject::ActivateTree() {
    Engine& engine = Engine::Current();
    // Walked by index because the calls below may add components and so reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.IsDestroyed())
            continue;
        if (!c.created_) {
            c.created_ = true;
            c.OnCreate();
        }
        // A creation or enable call may have deactivated or destroyed the object.
        if (IsDestroyed() || !ActiveInHierarchy())
            return;
        if (c.enabled_ && !c.IsDestroyed())
            engine.OnEnabled(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        if (!child.IsDestroyed() && child.activeSelf_)
            child.ActivateTree();
        if (IsDestroyed() || !ActiveInHierarchy())
            return;
    }
}

// Runs the disable calls of this object and its children that were active, and ends their routines.
void SceneObject::DeactivateTree() {
    Engine& engine = Engine::Current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.IsDestroyed() || !c.created_)
            continue;
        // Comes before the enabled test, so a disabled component loses its routines as well.
        c.StopAllRoutines();
        if (c.enabled_ && c.listed_)
            engine.OnDisabled(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        if (!child.IsDestroyed() && child.activeSelf_)
            child.DeactivateTree();
    }
}

} // namespace nw
