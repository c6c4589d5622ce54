/*
 * Checks how scene and template files become live objects, and how faulty ones are turned away.
 * Wired, Step and Mode are registered under the names that the files use, so the loader can fill
 * fields, resolve references and bind callback lists. The tests load content by name and inspect
 * the resulting components, or hand broken documents to a SceneLoader directly. The Journal shows
 * which life-cycle calls and operations ran, and LogCapture shows what was reported.
 */
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/scenes.h"
#include "platform/search.h"
#include "platform/templates.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

enum class Mode { FadeOut = 0, FadeIn = 1 };
// Files give enum values by these names; a name outside the list is refused, as the "Sideways" row
// below shows.
NW_REGISTER_ENUM(Mode, {"FadeOut", Mode::FadeOut}, {"FadeIn", Mode::FadeIn});

struct Step {
    std::string name;
    float delay = 0;
};
// Makes Step usable as an element of a list field, with its members set by name.
NW_REGISTER_RECORD(Step) {
    c.Field("name", &Step::name);
    c.Field("delay", &Step::delay);
}

// A component with a field of every kind a scene file can set.
class Wired : public Component {
public:
    float speed = 0;
    int count = 0;
    std::string title;
    Mode mode = Mode::FadeOut;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    Ref<Transform> target;
    Ref<Recorder> lamp;
    std::vector<std::string> tags;
    std::vector<Step> steps;
    // Holds the calls read from the file, kept apart from the listeners added at run time.
    CallbackList onUse;
    // Registered below as an operation, so that a callback list can call it with an enum argument.
    void SetMode(Mode m) { mode = m; }
};
// The strings are the keys accepted under "fields" in a file. Renaming one breaks the files that
// use it, since an unknown key makes the load fail.
NW_REGISTER_COMPONENT(Wired) {
    c.Field("speed", &Wired::speed);
    c.Field("count", &Wired::count);
    c.Field("title", &Wired::title);
    c.Field("mode", &Wired::mode);
    c.Field("offset", &Wired::offset);
    c.Field("turn", &Wired::turn);
    c.Field("tint", &Wired::tint);
    c.Field("target", &Wired::target);
    c.Field("lamp", &Wired::lamp);
    c.Field("tags", &Wired::tags);
    c.Field("steps", &Wired::steps);
    c.Field("onUse", &Wired::onUse);
    c.Operation("SetMode", &Wired::SetMode);
}

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
};

TEST_F(SceneFiles, FieldsReferencesAndCallbackListsAreWired) {
    ASSERT_TRUE(Scenes::LoadNow("Wiring"));
    Wired* w = FindFirst<Wired>();
    // Asserted, not just expected, because the lines below dereference the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->speed, 2.5f);
    EXPECT_EQ(w->count, 3);
    EXPECT_EQ(w->title, "Kitchen");
    EXPECT_EQ(w->mode, Mode::FadeIn);
    EXPECT_EQ(w->offset, (Vector3{1, 2, 3}));
    EXPECT_EQ(w->turn, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(w->tint, (Color{1, 0.5f, 0, 1}));
    ASSERT_TRUE(w->target);
    EXPECT_EQ(w->target->Object().Name(), "Lamp");
    EXPECT_EQ(w->lamp->label, "lamp");
    EXPECT_EQ(w->tags, (std::vector<std::string>{"Player", "AI"}));
    ASSERT_EQ(w->steps.size(), 2u);
    EXPECT_EQ(w->steps[1].name, "second");
    EXPECT_EQ(w->steps[1].delay, 2.5f);

    // Drops the lines written during loading, so that the comparison covers the callback run
    // alone.
    Journal().clear();
    w->onUse.Run();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"lamp:Ping", "lamp:TakeBool true", "lamp:TakeInt 7",
                                        "lamp:TakeFloat 0.500000", "lamp:TakeString hello",
                                        "lamp:TakeObject Board", "lamp:TakeRecorder board", "lamp:disable"}));
    // The mode change writes no journal line, so it is checked on the component itself: the file
    // set FadeIn, and the run turned it to FadeOut.
    EXPECT_EQ(w->mode, Mode::FadeOut);
    EXPECT_FALSE(w->target->Object().ActiveSelf());
}

TEST_F(SceneFiles, CallsWhoseTargetIsGoneAreSkippedAndRuntimeListenersAreKeptApart) {
    ASSERT_TRUE(Scenes::LoadNow("Wiring"));
    Wired* w = FindFirst<Wired>();
    int heard = 0;
    w->onUse.AddListener([&] { ++heard; });
    // Empties the references that the list's calls hold to this object and its recorder; running
    // the list must pass over those calls and still reach the listener.
    DestroyNow(w->lamp->Object());
    Journal().clear();
    w->onUse.Run();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Journal().empty());
    // Clears the run-time listeners only; the nine calls from the file stay.
    w->onUse.RemoveAllListeners();
    EXPECT_EQ(w->onUse.Calls().size(), 9u);
    EXPECT_EQ(w->onUse.ListenerCount(), 0u);
}

// Each document is broken in one way; each must be refused whole with an error naming the place.
struct Broken {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* document;
    // Text that must occur somewhere in the error message, not the whole message.
    const char* place;
};

class MalformedScenes : public ::testing::TestWithParam<Broken> {
protected:
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
};

TEST_P(MalformedScenes, AreRefusedWholeWithOnePreciseError) {
    Journal().clear();
    // A loader of its own takes documents straight from memory, without a scene file on disk.
    SceneLoader loader(NESTWELL_TEST_DATA "/content");
    std::string error;
    // The last argument turns exceptions off: a syntax error yields a discarded value instead of a
    // throw.
    Json document = Json::parse(GetParam().document, nullptr, false);
    auto built =
        document.is_discarded() ? std::nullopt : loader.BuildDocument(document, "broken.json", error);
    EXPECT_FALSE(built.has_value());
    // Text that isn't JSON never reaches the loader, so there is no message to check for it.
    if (!document.is_discarded()) {
        EXPECT_NE(error.find("broken.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().place), std::string::npos) << error;
    }
    EXPECT_TRUE(Journal().empty()) << "no life-cycle call may run for a refused file";
}

// Apart from its one fault a row is kept valid. In MissingReference, for example, object "A"
// exists and the path fails at "Nowhere"; in MissingArgument the operation TakeInt exists but is
// given no value.
const Broken kBroken[] = {
    {"NoObjects", R"({"things": []})", "scene file is an object"},
    {"UnknownClass", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
     "objects[0].components[0]: unknown component class 'Nope'"},
    {"UnknownField",
     R"({"objects": [{"name": "A", "components": [{"class": "Recorder", "fields": {"labl": "x"}}]}]})",
     "Recorder has no field 'labl'"},
    {"WrongType",
     R"({"objects": [{"name": "A", "components": [{"class": "Wired", "fields": {"count": "x"}}]}]})",
     "(Wired).fields.count: expected an integer"},
    {"MissingReference",
     R"({"objects": [{"name": "A", "components": [{"class": "Recorder"}, {"class": "Wired", "fields": {"target": "A/Nowhere"}}]}]})",
     "fields.target: no object at path 'A/Nowhere'"},
    {"UnknownOperation",
     R"({"objects": [{"name": "A", "components": [{"class": "Recorder"}, {"class": "Wired", "fields": {"onUse": [{"target": "A", "class": "Recorder", "operation": "Pong"}]}}]}]})",
     "Recorder has no operation 'Pong'"},
    {"MissingArgument",
     R"({"objects": [{"name": "A", "components": [{"class": "Recorder"}, {"class": "Wired", "fields": {"onUse": [{"target": "A", "class": "Recorder", "operation": "TakeInt"}]}}]}]})",
     "needs an argument (int)"},
    {"UnknownEnumName",
     R"({"objects": [{"name": "A", "components": [{"class": "Wired", "fields": {"mode": "Sideways"}}]}]})",
     "unknown enum value"},
    {"DuplicateId", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
     "id 'x' is used twice"},
    {"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key 'colour'"},
    {"LayerOutOfRange", R"({"objects": [{"name": "A", "layer": 40}]})", "layer 40"},
    {"NotJson", R"({"objects": [)", ""},
};

// Names the cases after their rows, so a failure shows "UnknownField" rather than an index.
INSTANTIATE_TEST_SUITE_P(Table, MalformedScenes, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, ABrokenSceneLeavesTheLoadedScenesAsTheyWere) {
    ASSERT_TRUE(Scenes::LoadNow("Other"));
    // Capturing starts after the good load, so exactly one line is expected from the failed one.
    LogCapture log;
    EXPECT_FALSE(Scenes::LoadNow("Missing"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Scene 'Missing' was not loaded"), std::string::npos);
    EXPECT_EQ(Scenes::ActiveName(), "Other");
    EXPECT_NE(FindObject("OtherRoot"), nullptr);
}

TEST_F(SceneFiles, TemplatesAreInstantiatedAsClonesWithTheirCallsInside) {
    SceneObject* ban = InstantiateTemplate("Ban");
    ASSERT_NE(ban, nullptr);
    EXPECT_EQ(ban->Name(), "Ban(Clone)");
    // The clone is created and enabled within the call; its start would need a frame, and none has
    // run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ban:create", "ban:enable"}));
    EXPECT_EQ(FindObject("Ban(Clone)"), ban);
    LogCapture log;
    // A missing template gives null and a log entry, so callers have to check the result.
    EXPECT_EQ(InstantiateTemplate("NoSuchTemplate"), nullptr);
    EXPECT_TRUE(log.Contains("Template 'NoSuchTemplate' cannot be instantiated"));
}

} // namespace
} // namespace nw
