#pragma once
// Resource templates: object trees stored as content/templates/<name>.json (the scene-file format
// with a single root object), instantiated at run time by name.
#include "platform/scene_object.h"

#include <string_view>

namespace nw {

// Builds a live copy named "<name>(Clone)" under `parent` (or at the root of the active scene);
// its creation and enable calls run inside this call. nullptr, with the error logged, when the
// template is missing or malformed.
SceneObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

} // namespace nw
