#pragma once
// Loading scenes by name from the build list (content/build.json, scene files in content/scenes).
#include "platform/async_operation.h"
#include "platform/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

enum class LoadMode {
    Alone, // replaces every loaded scene except the survivors' objects
    Added, // joins the loaded scenes
};

namespace Scenes {

// Starts a load. Progress: 0 when asked, 0.45 once the file is read, 0.9 once its objects are
// built, then done on the frame the scene goes live (one step per frame, at the frame's start).
// A scene that cannot be loaded finishes failed with the error logged; nothing changes.
std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Alone);
// Loads at once (host start-up, tests). False, with the error logged, when it cannot.
bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Alone);
// Destroys a loaded scene's objects at once.
void Unload(Scene& scene);

// The scene last loaded alone (the one new objects go to).
Scene* Active();
std::string ActiveName();
int ActiveBuildIndex();
// Loaded scenes in load order; the survivors' scene, when it holds objects, comes first.
std::vector<Scene*> Loaded();
Scene* Find(std::string_view name);

int BuildCount();
int BuildIndexOf(std::string_view name); // -1 when not in the build list
std::string NameAt(int buildIndex);      // "" when out of range

} // namespace Scenes
} // namespace nw
