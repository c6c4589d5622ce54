/*
 * Turns a named template document into a live object tree. The parsed document is cached by its
 * path, each call builds a new tree from it, and the tree is attached to its parent or the active
 * scene before it goes live. Failures log an error and return nullptr.
 */
#include "platform/templates.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_access.h"
#include "platform/scene_loader.h"

#include <map>

namespace nw {
namespace {
// Parsed template documents, read once per engine run.
std::map<std::string, Json, std::less<>>& Documents() {
    static std::map<std::string, Json, std::less<>> documents;
    return documents;
}
} // namespace

SceneObject* InstantiateTemplate(std::string_view name, Transform* parent) {
    Engine& engine = Engine::Current();
    SceneLoader& loader = engine.Loader();
    const auto path = loader.TemplatePath(name);
    std::string error;
    auto cached = Documents().find(path.string());
    if (cached == Documents().end()) {
        // A failed read leaves the cache as it was, so the next call tries the read again.
        auto document = loader.ReadDocument(path, error);
        if (!document) {
            Debug::LogError("Template '" + std::string(name) + "' cannot be instantiated: " + error);
            return nullptr;
        }
        cached = Documents().emplace(path.string(), std::move(*document)).first;
    }
    auto built = loader.BuildDocument(cached->second, path, error);
    // A wrong root count is reported through error, so the check below handles it together with a
    // failed build.
    if (built && built->roots.size() != 1)
        error = path.string() + ": a template has exactly one root object";
    if (!built || !error.empty()) {
        Debug::LogError("Template '" + std::string(name) + "' cannot be instantiated: " + error);
        return nullptr;
    }
    std::unique_ptr<SceneObject> root = std::move(built->roots.front());
    root->SetName(std::string(name) + "(Clone)");
    SceneObject* object = nullptr;
    if (parent) {
        SceneAccess::SetScene(*root, parent->Object().OwnerScene());
        object = &SceneAccess::AddChild(parent->Object(), std::move(root));
    } else {
        Scene* scene = engine.ActiveScene();
        if (!scene) {
            Debug::LogError("Template '" + std::string(name) +
                            "' cannot be instantiated: no scene is loaded");
            return nullptr;
        }
        object = &SceneAccess::AddRoot(*scene, std::move(root));
    }
    // Going live comes last because it runs the creation and enable calls, which then find the
    // parent, scene and final name in place.
    engine.MakeLive(*object);
    return object;
}

} // namespace nw
