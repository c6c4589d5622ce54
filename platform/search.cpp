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

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    detail::ForEachActiveObject([&](SceneObject& o) {
        if (o.CompareTag(tag))
            out.push_back(&o);
        return false;
    });
    return out;
}

} // namespace nw
