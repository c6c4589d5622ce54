#pragma once
// A component that writes every life-cycle call it receives into a shared journal, for tests of
// the engine's order of calls.
#include "platform/class_registry.h"
#include "platform/component.h"

#include <string>
#include <vector>

namespace nw {

std::vector<std::string>& Journal();

class Recorder : public Component {
public:
    std::string label = "r";
    int frames = 0;
    int physicsSteps = 0;
    int afterFrames = 0;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnAfterFrame() override { ++afterFrames; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Operations for callback-list tests.
    void Ping() { Note("Ping"); }
    void TakeBool(bool v) { Note(std::string("TakeBool ") + (v ? "true" : "false")); }
    void TakeInt(int v) { Note("TakeInt " + std::to_string(v)); }
    void TakeFloat(float v) { Note("TakeFloat " + std::to_string(v)); }
    void TakeString(std::string v) { Note("TakeString " + v); }
    void TakeObject(Transform* t);
    void TakeRecorder(Recorder* r) { Note("TakeRecorder " + (r ? r->label : std::string("none"))); }

    void Note(const std::string& what) { Journal().push_back(label + ":" + what); }
};

} // namespace nw
