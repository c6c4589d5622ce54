#pragma once
// Searching the loaded scenes. Enumeration order: scenes in load order (the survivors' scene
// first), then each scene's roots in sibling order, each object before its children (depth first),
// each object's components in the order they were added. Only objects active in the hierarchy count.
#include "platform/engine.h"

#include <string_view>
#include <vector>

namespace nw {

namespace detail {
template <class Visit> bool VisitActive(SceneObject& object, Visit& visit) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy())
        return false;
    if (visit(object))
        return true;
    for (const auto& child : object.Children())
        if (VisitActive(*child, visit))
            return true;
    return false;
}
// Calls visit(object) for every active object in enumeration order until it returns true.
template <class Visit> void ForEachActiveObject(Visit visit) {
    for (Scene* scene : Engine::Current().LoadedScenes())
        for (const auto& root : scene->Roots())
            if (VisitActive(*root, visit))
                return;
}
} // namespace detail

// The first component of class T on an active object, or nullptr.
template <class T> T* FindFirst() {
    T* found = nullptr;
    detail::ForEachActiveObject([&](SceneObject& o) { return (found = o.Get<T>()) != nullptr; });
    return found;
}

template <class T> std::vector<T*> FindAll() {
    std::vector<T*> out;
    detail::ForEachActiveObject([&](SceneObject& o) {
        for (T* t : o.GetAll<T>())
            out.push_back(t);
        return false;
    });
    return out;
}

// The first active object with this name, or nullptr.
SceneObject* FindObject(std::string_view name);
SceneObject* FindObjectWithTag(std::string_view tag);
// The active object at a path of names from a root ("HUD/MissionComplete/Next"), or nullptr.
SceneObject* FindObjectAtPath(std::string_view path);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

} // namespace nw
