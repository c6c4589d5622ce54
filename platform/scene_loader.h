#pragma once
// Turns scene files and templates into object trees. A file is parsed and fully built (objects,
// components, fields, references, callback lists) before anything goes live; any fault refuses
// the whole file with one error naming the file, the place and the reason.
#include "platform/field_codec.h"
#include "platform/scene.h"
#include "platform/scenes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nw {

struct BuiltScene {
    std::vector<std::unique_ptr<SceneObject>> roots; // not yet live
};

// Builds the objects of a scene-file document; throws SceneFileError (message without the file).
BuiltScene BuildSceneObjects(const Json& document);

class Engine;
class SceneLoadOperation;

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path contentFolder);
    ~SceneLoader();

    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode);
    bool LoadNow(Engine& engine, std::string_view name, LoadMode mode);
    // Moves every pending load one step on; called once at the start of each frame.
    void AdvanceLoads(Engine& engine);

    // The build list (content/build.json "scenes").
    const std::vector<std::string>& BuildList() const { return buildList_; }
    // The layer names (content/build.json "layers"), index = layer.
    const std::vector<std::string>& LayerNames() const { return layerNames_; }
    std::filesystem::path ScenePath(std::string_view name) const;
    std::filesystem::path TemplatePath(std::string_view name) const;

    // Reads and builds a file; none, with `error` set to "<file>: <place>: <reason>", on failure.
    std::optional<BuiltScene> BuildFile(const std::filesystem::path& file, std::string& error) const;
    std::optional<Json> ReadDocument(const std::filesystem::path& file, std::string& error) const;
    std::optional<BuiltScene> BuildDocument(const Json& document, const std::filesystem::path& file,
                                            std::string& error) const;

private:
    void Activate(Engine& engine, SceneLoadOperation& op);

    std::filesystem::path content_;
    std::vector<std::string> buildList_;
    std::vector<std::string> layerNames_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
};

} // namespace nw
