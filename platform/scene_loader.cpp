/*
 * Reads JSON scene files, builds detached object trees from them and brings those trees to life in
 * the engine. Building takes two passes: BuildObject creates objects and components and queues
 * their field data, then BuildSceneObjects decodes the queue once the ids and roots are known.
 * LoadNow does reading, building and activation in one call, while LoadAsync queues an operation
 * that AdvanceLoads moves through the same three steps, one per call. Both end in Activate, the
 * only step here that touches the engine's scenes, so a file that fails to read or build leaves
 * them as they were.
 */
#include "platform/scene_loader.h"

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene_access.h"

#include <map>
#include <set>

namespace nw {

// Carries one load between steps: document is filled by the read step and emptied by the build
// step, built is filled by the build step and emptied by Activate.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string name, LoadMode mode) : name(std::move(name)), mode(mode) {}
    using AsyncOperation::Finish;
    using AsyncOperation::SetProgress;
    std::string name;
    LoadMode mode;
    // The next step to run: 0 reads the file, 1 builds the objects, anything higher activates
    // them.
    int stage = 0;
    std::optional<Json> document;
    std::optional<BuiltScene> built;
};

namespace {

// Field data put aside during the first pass. The fields pointer leads into the parsed document,
// so the document must stay alive and unchanged until the second pass is over.
struct PendingFields {
    Component* component;
    const ClassInfo* info;
    const Json* fields;
    std::string where;
};

// Resolves references against the roots and ids gathered so far. It holds the root list by
// reference, so roots added after its construction are found too.
class SceneBuilderContext : public LoadContext {
public:
    explicit SceneBuilderContext(const std::vector<std::unique_ptr<SceneObject>>& roots) : roots_(roots) {}

    SceneObject* ResolveObject(const Json& reference) override {
        if (reference.is_null())
            return nullptr;
        if (!reference.is_string())
            Fail("expected a reference (\"Path/To/Object\", \"#id\" or null), got " + reference.dump());
        const std::string ref = reference.get<std::string>();
        // A leading '#' selects by id, so "#door" looks up "door"; a root whose own name starts
        // with '#' cannot be reached by path.
        if (!ref.empty() && ref[0] == '#') {
            auto it = ids.find(ref.substr(1));
            if (it == ids.end())
                Fail("no object with id '" + ref.substr(1) + "'");
            return it->second;
        }
        // "House/Hall/Lamp" is split into the root name "House" and the path "Hall/Lamp" below it.
        // Without a slash the whole text is the root name.
        auto slash = ref.find('/');
        std::string rootName = ref.substr(0, slash);
        for (const auto& root : roots_)
            if (root->Name() == rootName) {
                if (slash == std::string::npos)
                    return root.get();
                // When the path is not found here the loop goes on, so a later root of the same
                // name still gets its chance; the first full match wins.
                if (Transform* t = root->GetTransform().Find(std::string_view(ref).substr(slash + 1)))
                    return &t->Object();
            }
        Fail("no object at path '" + ref + "'");
    }

    std::map<std::string, SceneObject*> ids;

private:
    const std::vector<std::unique_ptr<SceneObject>>& roots_;
};

const std::set<std::string> kObjectKeys = {"name",     "id",       "tag",   "layer",      "active",
                                           "position", "rotation", "scale", "components", "children"};
const std::set<std::string> kComponentKeys = {"class", "enabled", "fields"};

// Builds one object with its whole subtree, depth first, and returns it unattached. Faults leave
// by exception through ctx.Fail, and the unique_ptr then frees the part built so far.
std::unique_ptr<SceneObject> BuildObject(const Json& desc, SceneBuilderContext& ctx,
                                         std::vector<PendingFields>& pending) {
    if (!desc.is_object())
        ctx.Fail("expected an object description");
    // Unknown keys are refused rather than skipped, so a misspelt "postion" is reported instead of
    // leaving the object at its default place.
    for (const auto& [key, value] : desc.items())
        if (!kObjectKeys.count(key))
            ctx.Fail("unknown key '" + key +
                     "' (an object has name, id, tag, layer, active, position, "
                     "rotation, scale, components, children)");
    if (!desc.contains("name"))
        ctx.Fail("an object needs a \"name\"");
    auto object = std::make_unique<SceneObject>(ReadString(desc["name"], ctx));
    SceneObject& o = *object;
    if (desc.contains("id")) {
        std::string id = ReadString(desc["id"], ctx);
        // emplace does not overwrite an existing id; its false result is how a duplicate within
        // the file is noticed.
        if (!ctx.ids.emplace(id, &o).second)
            ctx.Fail("the id '" + id + "' is used twice");
    }
    if (desc.contains("tag"))
        o.SetTag(ReadString(desc["tag"], ctx));
    if (desc.contains("layer")) {
        long long layer = ReadInteger(desc["layer"], ctx);
        // Checked while still a long long: a value such as 4294967296 could become 0 in the cast
        // to int and pass as a valid layer.
        if (layer < 0 || layer > 31)
            ctx.Fail("layer " + std::to_string(layer) + " is outside 0..31");
        o.SetLayer(static_cast<int>(layer));
    }
    // Sets the bare flag, as the tree is not live and no life-cycle call may run during building.
    if (desc.contains("active"))
        SceneAccess::SetActiveFlag(o, ReadBool(desc["active"], ctx));
    if (desc.contains("position"))
        o.GetTransform().SetLocalPosition(ReadVector3(desc["position"], ctx));
    if (desc.contains("rotation"))
        o.GetTransform().SetLocalRotation(ReadQuaternion(desc["rotation"], ctx));
    if (desc.contains("scale"))
        o.GetTransform().SetLocalScale(ReadVector3(desc["scale"], ctx));

    if (desc.contains("components")) {
        const Json& components = desc["components"];
        if (!components.is_array())
            ctx.Fail("\"components\" must be an array");
        for (std::size_t i = 0; i < components.size(); ++i) {
            LoadContext::Scope scope(ctx, "components[" + std::to_string(i) + "]");
            const Json& c = components[i];
            if (!c.is_object() || !c.contains("class"))
                ctx.Fail("a component needs a \"class\"");
            for (const auto& [key, value] : c.items())
                if (!kComponentKeys.count(key))
                    ctx.Fail("unknown key '" + key + "' (a component has class, enabled, fields)");
            std::string className = ReadString(c["class"], ctx);
            const ClassInfo* info = ClassRegistry::Get().Find(className);
            // A class that is registered without a make function cannot be created from a file and
            // is refused like an unknown one.
            if (!info || !info->make)
                ctx.Fail("unknown component class '" + className + "'");
            auto component = info->make();
            if (c.contains("enabled"))
                SceneAccess::SetEnabledFlag(*component, ReadBool(c["enabled"], ctx));
            Component& added = SceneAccess::AddComponent(o, std::move(component));
            // The place is stored as text now, because the scopes that describe it are closed by
            // the time the fields are read. The component pointer stays good since the object owns
            // the component through a unique_ptr.
            if (c.contains("fields"))
                pending.push_back({&added, info, &c["fields"], ctx.Where() + "(" + className + ").fields"});
        }
    }
    if (desc.contains("children")) {
        const Json& children = desc["children"];
        if (!children.is_array())
            ctx.Fail("\"children\" must be an array");
        for (std::size_t i = 0; i < children.size(); ++i) {
            LoadContext::Scope scope(ctx, "children[" + std::to_string(i) + "]");
            SceneAccess::AddChild(o, BuildObject(children[i], ctx, pending));
        }
    }
    return object;
}

// A context whose place is a fixed string (the fields of one component).
class FieldsContext : public LoadContext {
public:
    // Opens a scope on this context itself, so faults found while decoding the fields carry the
    // stored place.
    FieldsContext(SceneBuilderContext& inner, const std::string& where)
        : inner_(inner), scope_(*this, where) {}
    SceneObject* ResolveObject(const Json& reference) override {
        try {
            return inner_.ResolveObject(reference);
        } catch (const SceneFileError& e) {
            // Re-anchor the inner error at this field's place.
            std::string what = e.what();
            auto colon = what.find(": ");
            // Only the part after the first ": " is kept, because Fail adds the place of this
            // context; a message without that separator is passed on whole.
            Fail(colon == std::string::npos ? what : what.substr(colon + 2));
        }
    }

private:
    SceneBuilderContext& inner_;
    Scope scope_;
};

} // namespace

BuiltScene BuildSceneObjects(const Json& document) {
    BuiltScene built;
    // Bound to built.roots while it is still empty; the loop below fills the list before the first
    // reference is resolved.
    SceneBuilderContext ctx(built.roots);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        ctx.Fail("a scene file is an object with an \"objects\" array");
    const Json& objects = document["objects"];
    std::vector<PendingFields> pending;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        LoadContext::Scope scope(ctx, "objects[" + std::to_string(i) + "]");
        built.roots.push_back(BuildObject(objects[i], ctx, pending));
    }
    // Fields last, so references may point at any object of the file.
    for (const PendingFields& p : pending) {
        FieldsContext fields(ctx, p.where);
        ReadRecordFields(*p.info, *p.fields, p.component, fields);
    }
    return built;
}

SceneLoader::SceneLoader(std::filesystem::path contentFolder) : content_(std::move(contentFolder)) {
    std::string error;
    auto document = ReadDocument(content_ / "build.json", error);
    if (!document)
        return; // a content folder without a build list has no scenes to load by name
    if (document->contains("scenes") && (*document)["scenes"].is_array())
        for (const auto& name : (*document)["scenes"])
            if (name.is_string())
                buildList_.push_back(name.get<std::string>());
    if (document->contains("layers") && (*document)["layers"].is_array())
        for (const auto& name : (*document)["layers"])
            layerNames_.push_back(name.is_string() ? name.get<std::string>() : std::string());
}

SceneLoader::~SceneLoader() = default;

std::filesystem::path SceneLoader::ScenePath(std::string_view name) const {
    return content_ / "scenes" / (std::string(name) + ".json");
}

std::filesystem::path SceneLoader::TemplatePath(std::string_view name) const {
    return content_ / "templates" / (std::string(name) + ".json");
}

std::optional<Json> SceneLoader::ReadDocument(const std::filesystem::path& file, std::string& error) const {
    std::string readError;
    auto text = ReadWholeFile(file, &readError);
    if (!text) {
        error = file.string() + ": " + readError;
        return std::nullopt;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception, which the next test turns into an error text.
    Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return std::nullopt;
    }
    return document;
}

std::optional<BuiltScene> SceneLoader::BuildDocument(const Json& document, const std::filesystem::path& file,
                                                     std::string& error) const {
    try {
        return BuildSceneObjects(document);
    } catch (const SceneFileError& e) {
        error = file.string() + ": " + e.what();
    } catch (const std::exception& e) {
        // Other standard exceptions are reported the same way, so they refuse the file instead of
        // passing through to the caller.
        error = file.string() + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<BuiltScene> SceneLoader::BuildFile(const std::filesystem::path& file,
                                                 std::string& error) const {
    auto document = ReadDocument(file, error);
    if (!document)
        return std::nullopt;
    return BuildDocument(*document, file, error);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    // Nothing is read yet; even a missing file is reported only by a later AdvanceLoads, through
    // the operation.
    pending_.push_back(op);
    return op;
}

bool SceneLoader::LoadNow(Engine& engine, std::string_view name, LoadMode mode) {
    SceneLoadOperation op{std::string(name), mode};
    std::string error;
    // Built before Activate unloads anything, so a faulty file in Alone mode leaves the current
    // scenes loaded.
    op.built = BuildFile(ScenePath(name), error);
    if (!op.built) {
        Debug::LogError("Scene '" + op.name + "' was not loaded: " + error);
        return false;
    }
    Activate(engine, op);
    return true;
}

void SceneLoader::Activate(Engine& engine, SceneLoadOperation& op) {
    if (op.mode == LoadMode::Alone)
        for (Scene* scene : engine.LoadedScenes())
            if (scene != &engine.SurvivorsScene())
                engine.UnloadScene(*scene);
    // Stays -1 for a scene outside the build list. With "Menu", "Arena" in the list, "Arena" gets
    // 1; if a name is listed twice, the last position counts.
    int index = -1;
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == op.name)
            index = static_cast<int>(i);
    Scene& scene = engine.AddScene(std::make_unique<Scene>(op.name, index), op.mode == LoadMode::Alone);
    // The pointers are kept apart from the scene's own root list, because the calls run by
    // MakeLive may add roots and so move that list while it is being walked. All roots of the file
    // are attached before the first goes live.
    std::vector<SceneObject*> roots;
    for (auto& root : op.built->roots)
        roots.push_back(&SceneAccess::AddRoot(scene, std::move(root)));
    op.built.reset();
    // Every creation and enable call of the scene runs before any start call (starts are queued).
    for (SceneObject* root : roots)
        if (!root->IsDestroyed())
            engine.MakeLive(*root);
}

void SceneLoader::AdvanceLoads(Engine& engine) {
    if (pending_.empty())
        return;
    // Works on a copy, since activation runs component code that may call LoadAsync and grow
    // pending_. A load queued that way is first advanced by the next call.
    auto loads = pending_;
    for (auto& op : loads) {
        std::string error;
        switch (op->stage) {
        case 0:
            op->document = ReadDocument(ScenePath(op->name), error);
            op->SetProgress(0.45f);
            break;
        case 1:
            // The document is present here, because a load whose read failed was finished and
            // removed in the same call that tried to read it.
            op->built = BuildDocument(*op->document, ScenePath(op->name), error);
            op->document.reset();
            op->SetProgress(0.9f);
            break;
        default:
            Activate(engine, *op);
            op->Finish();
            break;
        }
        ++op->stage;
        if (!error.empty()) {
            Debug::LogError("Scene '" + op->name + "' was not loaded: " + error);
            // Finishing with the error also ends the load early: the erase below drops it, so no
            // later stage runs on missing data.
            op->Finish(error);
        }
    }
    std::erase_if(pending_, [](const auto& op) { return op->IsDone(); });
}

} // namespace nw
