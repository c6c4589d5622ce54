/*
 * Follows scene loading over several frames and checks what happens to scenes that are already
 * loaded. LoadAsync returns an operation that moves forward as the engine runs frames, and the new
 * scene goes live in the third one. LoadNow sets up the starting scenes without waiting. A load
 * either replaces the loaded scenes or joins them, and objects passed to KeepAcrossScenes survive
 * a replacement.
 */
#include "platform/engine.h"
#include "platform/scenes.h"
#include "platform/search.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

class SceneLoads : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
};

TEST_F(SceneLoads, ProgressRisesToNineTenthsThenTheSceneGoesLive) {
    auto op = Scenes::LoadAsync("Other");
    EXPECT_EQ(op->Progress(), 0.0f);
    engine.Frame(0.01f);
    EXPECT_FLOAT_EQ(op->Progress(), 0.45f);
    engine.Frame(0.01f);
    // At nine tenths the operation is not done and the scene's objects can't be found yet; the
    // next frame does the rest.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(FindObject("OtherRoot"), nullptr);
    engine.Frame(0.01f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(Scenes::ActiveName(), "Other");
    EXPECT_EQ(Scenes::ActiveBuildIndex(), 2);
    // Live and started within the frame it arrived in.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"other:create", "other:enable", "other:start"}));
}

TEST_F(SceneLoads, LoadingAloneReplacesTheOthersButSurvivorsStay) {
    ASSERT_TRUE(Scenes::LoadNow("Lifecycle"));
    ASSERT_TRUE(Scenes::LoadNow("Wiring", LoadMode::Added));
    SceneObject& kept = CreateObject("Kept");
    // Moves the object into the survivors' scene, which is why three scenes are counted below
    // after two loads.
    KeepAcrossScenes(kept);
    // Taken before the load, so that it can show the old object was really destroyed and not just
    // hidden from searches.
    Ref<SceneObject> a(FindObject("A"));
    EXPECT_EQ(Scenes::Loaded().size(), 3u);
    EXPECT_EQ(Scenes::ActiveName(), "Lifecycle"); // an added scene does not become active

    auto op = Scenes::LoadAsync("Other", LoadMode::Alone);
    engine.RunFrames(3, 0.01f);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(a);
    EXPECT_EQ(FindObject("Board"), nullptr);
    EXPECT_EQ(FindObject("Kept"), &kept);
    std::vector<std::string> names;
    for (Scene* s : Scenes::Loaded())
        names.push_back(s->Name());
    // The survivors' scene stays first in the list, which also gives it priority in searches.
    EXPECT_EQ(names, (std::vector<std::string>{"Survivors", "Other"}));
}

TEST_F(SceneLoads, AdditiveLoadJoinsTheLoadedScenes) {
    ASSERT_TRUE(Scenes::LoadNow("Other"));
    auto op = Scenes::LoadAsync("Lifecycle", LoadMode::Added);
    engine.RunFrames(3, 0.01f);
    ASSERT_TRUE(op->IsDone());
    EXPECT_NE(FindObject("OtherRoot"), nullptr);
    EXPECT_NE(FindObject("A"), nullptr);
    // The build index is the position in the build list, not the load order: Lifecycle was loaded
    // second but has index 0.
    EXPECT_EQ(Scenes::Find("Lifecycle")->BuildIndex(), 0);
    EXPECT_EQ(Scenes::BuildIndexOf("Wiring"), 1);
    EXPECT_EQ(Scenes::NameAt(2), "Other");
    // An index beyond the list gives an empty name rather than an error.
    EXPECT_EQ(Scenes::NameAt(9), "");
}

TEST_F(SceneLoads, AMissingSceneFinishesFailedAndChangesNothing) {
    ASSERT_TRUE(Scenes::LoadNow("Other"));
    auto op = Scenes::LoadAsync("Nowhere");
    engine.RunFrames(3, 0.01f);
    // A failed load also counts as done, so waiting code ends; Failed has to be asked separately.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(Scenes::ActiveName(), "Other");
}

} // namespace
} // namespace nw
