/*
 * Computes world placement from local values and keeps the object tree in order. World values are
 * not cached but worked out by recursing through the parents, so moving a parent needs no update
 * of its children. Reparenting and reordering move the owning pointer between or within the
 * containers that Siblings finds.
 */
#include "platform/transform.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"

#include <algorithm>

namespace nw {
namespace {
using Owned = std::vector<std::unique_ptr<SceneObject>>;

// The container that owns `object`: its parent's children or its scene's roots.
Owned* Siblings(SceneObject& object) {
    // The parent is asked first, since a child has a scene too but is not among its roots.
    if (Transform* parent = object.GetTransform().Parent())
        return const_cast<Owned*>(&parent->Object().Children());
    if (Scene* scene = object.OwnerScene())
        return const_cast<Owned*>(&scene->Roots());
    return nullptr;
}

// Callers dereference the result without testing for the end, so the object has to be in the
// container.
Owned::iterator Locate(Owned& owned, const SceneObject& object) {
    return std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &object; });
}
} // namespace

const LifeTokenPtr& Transform::LifeTokenOf() const {
    return owner_.LifeTokenOf();
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // Takes the parent's world rotation out on the left, where Rotation() multiplies it back in.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so the result is only approximate below a
    // rotated parent with uneven scale.
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale comes first, then rotation, then the offset, and the parent continues with the result.
    // With position (10, 0, 0), scale 2 and no rotation, (1, 0, 0) becomes (12, 0, 0).
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint from the root downwards: in the same example 12 - 10 = 2, and 2 / 2 =
    // 1. An axis with scale 0 cannot be undone and yields 0.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - Position();
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (direction.SqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_)
        return;
    // Placing an object below itself would close a cycle, and loops that follow parent_, such as
    // the one in Root(), would not end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("Transform::SetParent: '" + parent->Object().Name() + "' is '" + owner_.Name() +
                        "' or one of its children; choose a parent outside its own subtree");
        return;
    }
    // These values and the container found by Siblings depend on the current parent, so all are
    // taken before parent_ changes.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    bool wasActive = owner_.ActiveInHierarchy();

    Owned* from = Siblings(owner_);
    std::unique_ptr<SceneObject> self;
    if (from) {
        auto it = Locate(*from, owner_);
        // Moving the pointer out first means erase drops an empty slot instead of destroying the
        // object.
        self = std::move(*it);
        from->erase(it);
    }
    parent_ = parent;
    if (parent) {
        owner_.scene_ = parent->owner_.scene_;
        parent->owner_.children_.push_back(std::move(self));
    } else {
        // A detached object becomes a root of the scene it is already in; one without a scene
        // joins the active scene.
        if (!owner_.scene_ && Engine::CurrentOrNull())
            owner_.scene_ = Engine::Current().ActiveScene();
        if (owner_.scene_)
            owner_.scene_->roots_.push_back(std::move(self));
    }
    // Children follow their root's scene.
    std::vector<SceneObject*> stack{&owner_};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->children_) {
            c->scene_ = owner_.scene_;
            stack.push_back(c.get());
        }
    }

    if (keepWorld) {
        SetRotation(rotation);
        SetPosition(position);
        // World scale 2 under a parent scale of 4 gives local scale 0.5; a parent axis of 0 gives
        // 0.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one();
        auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
        localScale_ = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)};
    }
    if (owner_.live_) {
        // Only a change of state triggers calls, so an active object moved from one active parent
        // to another is neither disabled nor enabled again.
        bool nowActive = owner_.ActiveInHierarchy();
        if (nowActive && !wasActive)
            owner_.ActivateTree();
        else if (!nowActive && wasActive)
            owner_.DeactivateTree();
    }
}

std::size_t Transform::ChildCount() const {
    return owner_.children_.size();
}

Transform* Transform::Child(std::size_t index) const {
    return index < owner_.children_.size() ? &owner_.children_[index]->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first match at each level is final: if the rest of the path is not below it,
        // siblings with the same name are not tried.
        for (const auto& child : current->owner_.children_)
            if (!child->IsDestroyed() && child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// An object counts as a child of itself, because the walk starts at this transform.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

std::size_t Transform::SiblingIndex() const {
    Owned* owned = Siblings(owner_);
    if (!owned)
        return 0;
    return static_cast<std::size_t>(Locate(*owned, owner_) - owned->begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    Owned* owned = Siblings(owner_);
    if (!owned)
        return;
    auto it = Locate(*owned, owner_);
    auto self = std::move(*it);
    owned->erase(it);
    // The limit is the count after removal: with three siblings, index 5 becomes 2, the last
    // place. SetAsLastSibling relies on this when it passes the full count of 3.
    index = std::min(index, owned->size());
    owned->insert(owned->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Transform::SetAsLastSibling() {
    if (Owned* owned = Siblings(owner_))
        SetSiblingIndex(owned->size());
}

} // namespace nw
