/*
 * Keeps the journal shared by the recorders of a test program, and registers the recorder's field
 * and operations under the names by which scene data can reach them.
 */
#include "tests/support/recorder.h"

#include "platform/scene_object.h"

namespace nw {

std::vector<std::string>& Journal() {
    // Outlives each test, so a test clears it before counting entries.
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::TakeObject(Transform* t) {
    Note("TakeObject " + (t ? t->Object().Name() : std::string("none")));
}

NW_REGISTER_COMPONENT(Recorder) {
    c.Field("label", &Recorder::label);
    c.Operation("Ping", &Recorder::Ping);
    c.Operation("TakeBool", &Recorder::TakeBool);
    c.Operation("TakeInt", &Recorder::TakeInt);
    c.Operation("TakeFloat", &Recorder::TakeFloat);
    c.Operation("TakeString", &Recorder::TakeString);
    c.Operation("TakeObject", &Recorder::TakeObject);
    c.Operation("TakeRecorder", &Recorder::TakeRecorder);
}

} // namespace nw
