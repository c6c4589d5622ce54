#pragma once
// The engine: owns the loaded scenes, runs the frame loop and the objects' life cycle.
//
// One frame, in this order:
//   1. scene loads advance (one step each)
//   2. pending start calls
//   3. fixed steps, while the accumulator holds 0.02 s of game time:
//        physics-step calls, then the physics backend's step and its trigger contacts
//   4. pending start calls (components that became enabled meanwhile)
//   5. frame calls
//   6. routines resumed
//   7. scheduled calls
//   8. animation step
//   9. after-frame calls
//  10. rendering and UI
//  11. end-of-frame destruction, then stored settings written
//      (one transaction, only when something changed)
#include "platform/scene.h"
#include "platform/time_state.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nw {

struct EngineOptions {
    std::filesystem::path contentFolder = NESTWELL_CONTENT_DIR;
    std::uint64_t seed = 0;
};

class RoutineScheduler;
class SceneLoader;

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. Game code reaches it through the free functions below.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame that took `unscaledSeconds` of real time.
    void Frame(float unscaledSeconds);
    void RunFrames(int count, float unscaledSeconds = 1.0f / 60.0f);
    // Runs frames of `frameSeconds` until `seconds` of real time have passed.
    void RunSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);

    const std::filesystem::path& ContentFolder() const { return options_.contentFolder; }

    // Services plugged in by the backends; each gets the step's seconds.
    std::function<void(float)> physicsBackendStep;
    std::function<void(float)> animationStep;
    std::function<void(float)> renderStep;

    // Object life. New objects go to the active scene (or under `parent`) and are live at once.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void Destroy(Component& component);
    void DestroyNow(Component& component);
    void KeepAcrossScenes(SceneObject& object);

    // Scenes, in load order with the survivors first.
    std::vector<Scene*> LoadedScenes() const;
    Scene* ActiveScene() const { return active_; }
    Scene& SurvivorsScene() { return *survivors_; }

    // Internals used by the scene loader, objects and routines.
    RoutineScheduler& Routines() { return *routines_; }
    SceneLoader& Loader() { return *loader_; }
    Scene& AddScene(std::unique_ptr<Scene> scene, bool makeActive);
    void UnloadScene(Scene& scene);
    void MakeLive(SceneObject& root);
    void OnEnabled(Component& c);
    void OnDisabled(Component& c);

    using TimeState = nw::TimeState;
    TimeState& Time() { return time_; }

private:
    struct CallList {
        std::vector<Component*> items;
        std::size_t removed = 0;
        int iterating = 0;
    };
    void AddToList(int which, Component& c);
    void RemoveFromList(int which, Component& c);
    void RunList(int which, void (Component::*call)());
    void Compact(int which);
    void QueueStart(Component& c);
    void RunPendingStarts();
    void FlushDestruction();
    void DestroyTree(SceneObject& object);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);

    EngineOptions options_;
    TimeState time_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivorsHolder_;
    Scene* survivors_ = nullptr;
    Scene* active_ = nullptr;
    CallList lists_[3];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneLoader> loader_;
    Engine* previous_ = nullptr;
};

// Object life for game code.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
// Takes effect at the end of the current frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Takes effect at once.
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);
// Moves a root object to the survivors' scene, so scene loads leave it alone.
void KeepAcrossScenes(SceneObject& object);

} // namespace nw
