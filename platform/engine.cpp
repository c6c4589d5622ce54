/*
 * Drives scenes, objects and components through their life, one frame at a time. Enabling a
 * component puts it on the call lists its mask names and queues its start call; Frame then walks
 * those lists in a fixed order around physics, routines and rendering. Destruction has two stages:
 * the callbacks run and the life tokens go dead first, and the memory waits in a graveyard until
 * FlushDestruction. Callbacks may create, enable, disable or destroy things at nearly any point,
 * which is why lists are walked by index and removals leave holes.
 */
#include "platform/engine.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_loader.h"
#include "platform/stored_settings.h"

#include <algorithm>
#include <cstdlib>

namespace nw {
namespace {
Engine* g_current = nullptr;
// Longest stretch of game time one frame may simulate in physics steps.
constexpr double kMaxStepTimePerFrame = 0.333;
enum ListIndex { kFrameList = 0, kPhysicsList = 1, kAfterFrameList = 2 };
// Indexed by ListIndex, as are lists_ and each component's slots_, so the three must keep the same
// order.
constexpr std::uint8_t kListMask[3] = {kCallsFrame, kCallsPhysicsStep, kCallsAfterFrame};
} // namespace

void ReportEmptyRefUse(const char* typeName) {
    Debug::LogError(std::string("A reference to a ") + typeName +
                    " was used after its target was destroyed (or was never set); test the reference first");
    std::abort();
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), routines_(std::make_unique<RoutineScheduler>()),
      loader_(std::make_unique<SceneLoader>(options_.contentFolder)) {
    // Engines nest: the newest is current, and its destructor hands the role back to the one
    // before.
    previous_ = g_current;
    g_current = this;
    Random::Seed(options_.seed);
    // The survivors' scene is owned apart from scenes_, so walking or unloading the loaded scenes
    // does not touch it.
    survivorsHolder_ = std::make_unique<Scene>("Survivors", -1);
    survivors_ = survivorsHolder_.get();
    // Until a scene is loaded, objects made in code live in an untitled scene.
    active_ = &AddScene(std::make_unique<Scene>("Untitled", -1), true);
}

Engine::~Engine() {
    for (auto& scene : scenes_)
        while (!scene->roots_.empty())
            DestroyNow(*scene->roots_.back());
    while (!survivors_->roots_.empty())
        DestroyNow(*survivors_->roots_.back());
    FlushDestruction();
    // The scheduler goes only after the objects, because destroying a component stops its routines
    // through it. This engine also stays current until the end, so the callbacks can still reach
    // it.
    routines_.reset();
    StoredSettings::Flush();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Debug::LogError("No engine is running; create an nw::Engine before using scene objects");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    out.reserve(scenes_.size() + 1);
    if (!survivors_->roots_.empty())
        out.push_back(survivors_);
    for (const auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

Scene& Engine::AddScene(std::unique_ptr<Scene> scene, bool makeActive) {
    scenes_.push_back(std::move(scene));
    Scene& added = *scenes_.back();
    if (makeActive)
        active_ = &added;
    return added;
}

void Engine::UnloadScene(Scene& scene) {
    while (!scene.roots_.empty())
        DestroyNow(*scene.roots_.back());
    scene.token_->alive = false;
    // The objects are gone by now; what remains is to drop the scene and choose another active
    // one. With no scene left active_ becomes null, and CreateObject makes a new untitled scene
    // when it next needs one.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end())
        return;
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    if (active_ == gone.get())
        active_ = scenes_.empty() ? nullptr : scenes_.back().get();
}

void Engine::MakeLive(SceneObject& root) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // The whole tree is marked live before any activation, so a callback that runs early
        // already finds the rest of the tree live.
        o->live_ = true;
        for (auto& c : o->children_)
            stack.push_back(c.get());
    }
    if (root.ActiveInHierarchy())
        root.ActivateTree();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = *owned;
    if (parent) {
        // A child takes its parent's scene, which need not be the active one.
        object.scene_ = parent->Object().scene_;
        object.transform_.parent_ = parent;
        parent->Object().children_.push_back(std::move(owned));
    } else {
        if (!active_)
            active_ = &AddScene(std::make_unique<Scene>("Untitled", -1), true);
        object.scene_ = active_;
        active_->roots_.push_back(std::move(owned));
    }
    object.live_ = true;
    return object;
}

void Engine::OnEnabled(Component& c) {
    if (c.listed_)
        return;
    // Set before OnEnable runs, so a component that disables itself inside that call is taken off
    // the lists properly. It is set even for a component with no per-frame calls, since it also
    // pairs OnEnable with OnDisable.
    c.listed_ = true;
    for (int i = 0; i < 3; ++i)
        if (c.callMask_ & kListMask[i])
            AddToList(i, c);
    QueueStart(c);
    c.OnEnable();
}

void Engine::OnDisabled(Component& c) {
    if (!c.listed_)
        return;
    c.listed_ = false;
    for (int i = 0; i < 3; ++i)
        if (c.slots_[i] >= 0)
            RemoveFromList(i, c);
    c.OnDisable();
}

void Engine::QueueStart(Component& c) {
    // The two flags keep a component from being queued twice and from starting again when it is
    // re-enabled.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void Engine::AddToList(int which, Component& c) {
    CallList& list = lists_[which];
    c.slots_[which] = static_cast<int>(list.items.size());
    list.items.push_back(&c);
}

void Engine::RemoveFromList(int which, Component& c) {
    CallList& list = lists_[which];
    // The slot is nulled rather than erased, so a pass in progress keeps its positions. Compact
    // closes the gap once no pass is running.
    list.items[static_cast<std::size_t>(c.slots_[which])] = nullptr;
    c.slots_[which] = -1;
    ++list.removed;
    if (!list.iterating)
        Compact(which);
}

void Engine::Compact(int which) {
    CallList& list = lists_[which];
    if (list.removed == 0)
        return;
    std::size_t out = 0;
    for (Component* c : list.items)
        if (c) {
            // Survivors keep their order and learn their new slot. From [A, null, C], C moves from
            // slot 2 to slot 1 and the list shrinks to two.
            c->slots_[which] = static_cast<int>(out);
            list.items[out++] = c;
        }
    list.items.resize(out);
    list.removed = 0;
}

void Engine::RunList(int which, void (Component::*call)()) {
    CallList& list = lists_[which];
    ++list.iterating;
    // The count is fixed up front, so components added during the pass wait for the next one.
    // Indexing stays valid even if such an addition reallocates the vector.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        // A component enabled since the last start pass is listed but not started, and gets no
        // calls until OnStart has run.
        if (c && c->started_)
            (c->*call)();
    }
    --list.iterating;
    // Only the outermost pass compacts, since a nested one would move items under the outer loop.
    if (!list.iterating)
        Compact(which);
}

void Engine::RunPendingStarts() {
    // The size is read again each round, so starts queued by an OnStart call run in this same
    // pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c)
            continue;
        // Cleared before the test below, so a component found disabled now can be queued again
        // when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled())
            continue;
        c->started_ = true;
        c->OnStart();
    }
    pendingStarts_.clear();
}

void Engine::Frame(float unscaledSeconds) {
    TimeState& t = time_;
    t.unscaledDeltaTime = unscaledSeconds;
    // Game time is scaled and real time is not. At a time scale of 0 frame calls still run, but
    // the accumulator gains nothing.
    t.deltaTime = unscaledSeconds * t.timeScale;
    t.realTime += unscaledSeconds;
    t.gameTime += t.deltaTime;
    ++t.frameCount;

    loader_->AdvanceLoads(*this);
    RunPendingStarts();

    // The cap bounds the catch-up after a long frame: with steps of 0.02 s, 0.333 s allows 16
    // steps and leaves about 0.013 s for later.
    t.accumulator = std::min(t.accumulator + static_cast<double>(t.deltaTime), kMaxStepTimePerFrame);
    // The small tolerance keeps rounding error from pushing a step that is due into the next
    // frame.
    while (t.accumulator + 1e-9 >= t.fixedDeltaTime) {
        t.accumulator -= t.fixedDeltaTime;
        t.inPhysicsStep = true;
        RunList(kPhysicsList, &Component::OnPhysicsStep);
        if (physicsBackendStep)
            physicsBackendStep(t.fixedDeltaTime);
        t.inPhysicsStep = false;
    }

    // Physics steps may have enabled components; starting them here lets them take part in this
    // frame's calls.
    RunPendingStarts();
    RunList(kFrameList, &Component::OnFrame);
    routines_->ResumeReady();
    routines_->RunDueCalls();
    if (animationStep)
        animationStep(t.deltaTime);
    RunList(kAfterFrameList, &Component::OnAfterFrame);
    if (renderStep)
        renderStep(t.unscaledDeltaTime);
    FlushDestruction();
    StoredSettings::Flush();
}

void Engine::RunFrames(int count, float unscaledSeconds) {
    for (int i = 0; i < count; ++i)
        Frame(unscaledSeconds);
}

void Engine::RunSeconds(float seconds, float frameSeconds) {
    // Rounds to the nearest whole number of frames: 0.1 s in frames of 0.03 s gives 3.33, so 3
    // frames run.
    int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    RunFrames(frames, frameSeconds);
}

void Engine::Destroy(SceneObject& object) {
    if (object.IsDestroyed() || object.destroyQueued_)
        return;
    object.destroyQueued_ = true;
    pendingObjectDestroys_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    // Components have no queued flag, so one may be queued twice; the second Ref is empty by the
    // time it is reached.
    if (!component.IsDestroyed())
        pendingComponentDestroys_.emplace_back(&component);
}

void Engine::DestroyTree(SceneObject& object) {
    bool active = object.live_ && object.ActiveInHierarchy();
    // Walked by index with the size read each time, because callbacks may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.IsDestroyed())
            continue;
        c.StopAllRoutines();
        if (active && c.listed_)
            OnDisabled(c);
        if (c.created_)
            c.OnDestroy();
        // Stopped a second time because OnDisable or OnDestroy may have started a routine while
        // the token was still alive.
        c.StopAllRoutines();
        c.token_->alive = false;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        if (!object.children_[i]->IsDestroyed())
            DestroyTree(*object.children_[i]);
    // The object's own token dies last, after its components and children, so their callbacks
    // still see it as alive.
    object.token_->alive = false;
}

std::unique_ptr<SceneObject> Engine::Detach(SceneObject& object) {
    // An object is owned by its parent's child list or, as a root, by its scene's root list.
    auto& owned = object.transform_.parent_ ? object.transform_.parent_->Object().children_
                                            : (object.scene_ ? object.scene_->roots_ : survivors_->roots_);
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == owned.end())
        return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    owned.erase(it);
    return out;
}

void Engine::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed())
        return;
    DestroyTree(object);
    // Memory stays until the end of the frame, so callers further up the stack stay safe.
    if (auto owned = Detach(object))
        graveyard_.push_back(std::move(owned));
}

void Engine::DestroyNow(Component& c) {
    if (c.IsDestroyed())
        return;
    c.StopAllRoutines();
    if (c.listed_)
        OnDisabled(c);
    if (c.created_)
        c.OnDestroy();
    c.StopAllRoutines();
    c.token_->alive = false;
    auto& owned = c.object_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != owned.end()) {
        // Ownership moves to the graveyard, so a component that destroys itself can finish the
        // method it is in.
        componentGraveyard_.push_back(std::move(*it));
        owned.erase(it);
    }
}

void Engine::FlushDestruction() {
    // Destroy calls may queue more destruction; run until nothing is left.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Each queue is moved out before it is walked, so a destroy call made by a callback lands
        // in the emptied queue and is handled in the next round.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get())
                DestroyNow(*c);
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
    }
    // Memory is freed only here, once both queues are empty and no more destroy callbacks are due.
    componentGraveyard_.clear();
    graveyard_.clear();
}

void Engine::KeepAcrossScenes(SceneObject& object) {
    if (object.transform_.parent_) {
        Debug::LogWarning("KeepAcrossScenes: '" + object.Name() +
                          "' is not a root object; only roots survive scene changes");
        return;
    }
    if (object.scene_ == survivors_)
        return;
    auto owned = Detach(object);
    if (!owned)
        return;
    std::vector<SceneObject*> stack{owned.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Each object stores its own scene pointer, so the whole tree is updated. No life-cycle
        // call runs, and components keep their places on the call lists.
        o->scene_ = survivors_;
        for (auto& c : o->children_)
            stack.push_back(c.get());
    }
    survivors_->roots_.push_back(std::move(owned));
}

SceneObject& CreateObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
void Destroy(SceneObject& object) {
    Engine::Current().Destroy(object);
}
void Destroy(Component& component) {
    Engine::Current().Destroy(component);
}
void DestroyNow(SceneObject& object) {
    Engine::Current().DestroyNow(object);
}
void DestroyNow(Component& component) {
    Engine::Current().DestroyNow(component);
}
void KeepAcrossScenes(SceneObject& object) {
    Engine::Current().KeepAcrossScenes(object);
}

} // namespace nw
