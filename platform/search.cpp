/*
 * Looks up active scene objects and hands back plain pointers that carry no ownership. Name and
 * tag lookups pass a visitor to the shared walk, which stops once the visitor returns true; the
 * path lookup starts from the roots itself.
 */
#include "platform/search.h"

namespace nw {

SceneObject* FindObject(std::string_view name) {
    SceneObject* found = nullptr;
    detail::ForEachActiveObject([&](SceneObject& o) {
        if (o.Name() != name)
            return false;
        found = &o;
        return true;
    });
    return found;
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    detail::ForEachActiveObject([&](SceneObject& o) {
        if (!o.CompareTag(tag))
            return false;
        found = &o;
        return true;
    });
    return found;
}

SceneObject* FindObjectAtPath(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : Engine::Current().LoadedScenes())
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyed() || root->Name() != rootName)
                continue;
            // Without a slash the root itself is meant; "HUD/Next" looks for "Next" below "HUD".
            Transform* t = slash == std::string_view::npos
                               ? &root->GetTransform()
                               : root->GetTransform().Find(path.substr(slash + 1));
            // Transform::Find also matches inactive objects, so activity is checked here. On a
            // miss the search goes on with the next root of that name.
            if (t && t->Object().ActiveInHierarchy())
                return &t->Object();
        }
    return nullptr;
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    detail::ForEachActiveObject([&](SceneObject& o) {
        if (o.CompareTag(tag))
            out.push_back(&o);
        // Returning false keeps the walk going, so every match is collected.
        return false;
    });
    return out;
}

} // namespace nw
