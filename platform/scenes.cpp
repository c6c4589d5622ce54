/*
 * Forwards scene requests to the current engine and its loader, keeping no state of its own.
 * Questions about loaded scenes go to the engine and questions about the build list go to the
 * loader, so a scene can have a build index without being loaded.
 */
#include "platform/scenes.h"

#include "platform/engine.h"
#include "platform/scene_loader.h"

namespace nw::Scenes {

std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode) {
    return Engine::Current().Loader().LoadAsync(name, mode);
}

bool LoadNow(std::string_view name, LoadMode mode) {
    Engine& engine = Engine::Current();
    return engine.Loader().LoadNow(engine, name, mode);
}

void Unload(Scene& scene) {
    Engine::Current().UnloadScene(scene);
}

Scene* Active() {
    return Engine::Current().ActiveScene();
}
std::string ActiveName() {
    return Active() ? Active()->Name() : std::string();
}
int ActiveBuildIndex() {
    return Active() ? Active()->BuildIndex() : -1;
}
std::vector<Scene*> Loaded() {
    return Engine::Current().LoadedScenes();
}

// When loaded scenes share a name, the first in load order wins.
Scene* Find(std::string_view name) {
    for (Scene* s : Loaded())
        if (s->Name() == name)
            return s;
    return nullptr;
}

int BuildCount() {
    return static_cast<int>(Engine::Current().Loader().BuildList().size());
}

int BuildIndexOf(std::string_view name) {
    const auto& list = Engine::Current().Loader().BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name)
            return static_cast<int>(i);
    return -1;
}

// With three scenes in the list, 0 to 2 give a name, while -1 and 3 give an empty string.
std::string NameAt(int buildIndex) {
    const auto& list = Engine::Current().Loader().BuildList();
    return buildIndex >= 0 && static_cast<std::size_t>(buildIndex) < list.size()
               ? list[static_cast<std::size_t>(buildIndex)]
               : std::string();
}

} // namespace nw::Scenes
