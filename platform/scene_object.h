#pragma once
// A scene object: a named node of a scene with a transform, a tag, a layer, an active flag,
// components and children. Objects are owned by their scene (roots) or their parent (children);
// game code holds them through Ref<SceneObject> or Transform*, never by ownership.
#include "platform/ref.h"
#include "platform/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

class Component;
class Scene;

class SceneObject {
public:
    explicit SceneObject(std::string name = "New Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; the object's bit in a layer mask is 1 << layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* OwnerScene() const { return scene_; }

    // Active in itself: its own flag. Active in the hierarchy: its flag and every parent's.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activating runs the creation call (first time only) and the enable call of its components
    // and of its children that become active; deactivating runs their disable calls and ends the
    // routines their components started.
    void SetActive(bool active);
    bool IsDestroyed() const { return !token_->alive; }
    // False while a scene file or template is still being built.
    bool IsLive() const { return live_; }

    // Adds a component; when the object is live and active its creation and enable calls run at once.
    template <class T, class... Args> T& Add(Args&&... args);
    Component& AddExisting(std::unique_ptr<Component> component);

    // First component of class T (or derived) on this object, or nullptr.
    template <class T> T* Get() const;
    template <class T> std::vector<T*> GetAll() const;
    // Searches this object first, then its descendants depth first in sibling order.
    template <class T> T* FindInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents up to the root.
    template <class T> T* FindInParents() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

    const LifeTokenPtr& LifeTokenOf() const { return token_; }

private:
    friend class Transform;
    friend struct SceneAccess;
    friend class Engine;
    friend class Scene;

    void ActivateTree();
    void DeactivateTree();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false; // false while a scene file or template is still being built
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    LifeTokenPtr token_ = std::make_shared<LifeToken>();
};

} // namespace nw

#include "platform/component.h"

namespace nw {

template <class T, class... Args> T& SceneObject::Add(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    return static_cast<T&>(AddExisting(std::move(component)));
}

template <class T> T* SceneObject::Get() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

template <class T> T* SceneObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* t = Get<T>())
        return t;
    for (const auto& child : children_)
        if (!child->IsDestroyed())
            if (T* t = child->FindInChildren<T>(includeInactive))
                return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::FindAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy())
        return out;
    for (T* t : GetAll<T>())
        out.push_back(t);
    for (const auto& child : children_)
        if (!child->IsDestroyed())
            for (T* t : child->FindAllInChildren<T>(includeInactive))
                out.push_back(t);
    return out;
}

template <class T> T* SceneObject::FindInParents() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* found = t->Object().Get<T>())
            return found;
    return nullptr;
}

} // namespace nw
