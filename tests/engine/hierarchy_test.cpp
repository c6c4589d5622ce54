/*
 * Checks how scene objects are linked into trees and found again, by placement, sibling order,
 * references and search. The fixture owns an engine, and CreateObject makes the objects while that
 * engine is alive. A test changes a link or a flag through Transform or SceneObject, then reads
 * the result back, often from the other end of the link. Only the reference test runs a frame; the
 * others expect their effects at once.
 */
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/search.h"
#include "tests/support/math_near.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

class Hierarchy : public ::testing::Test {
protected:
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
};

TEST_F(Hierarchy, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = CreateObject("child");
    child.GetTransform().SetPosition({1, 2, 3});

    // World placement is kept by rewriting the local values. The offset (-9, 2, 3) from the
    // parent, turned back by 90 degrees and halved, gives a local position of (-1.5, 1, -4.5) and
    // a local scale of 0.5.
    child.GetTransform().SetParent(&parent.GetTransform());
    ExpectNear(child.GetTransform().Position(), {1, 2, 3});
    ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(child.GetTransform().Rotation(), Quaternion::identity());

    SceneObject& other = CreateObject("other");
    other.GetTransform().SetLocalPosition({1, 0, 0});
    // Passing false keeps the local values instead, so the object jumps in the world.
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(other.GetTransform().LocalPosition(), {1, 0, 0});
    // +x turned 90 degrees about y points to -z, then scaled by 2.
    ExpectNear(other.GetTransform().Position(), {10, 0, -2});

    // A null parent detaches the child, again with its world placement kept; "other" is then the
    // one child left.
    child.GetTransform().SetParent(nullptr);
    ExpectNear(child.GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
}

TEST_F(Hierarchy, SiblingOrder) {
    SceneObject& root = CreateObject("root");
    Transform& t = root.GetTransform();
    for (const char* name : {"a", "b", "c"})
        CreateObject(name, &t);
    // The order goes from a, b, c to c, a, b, and the clamped index below brings it back to a, b,
    // c.
    t.Child(2)->SetAsFirstSibling();
    EXPECT_EQ(t.Child(0)->Object().Name(), "c");
    EXPECT_EQ(t.Child(1)->Object().Name(), "a");
    t.Child(0)->SetSiblingIndex(5); // past the end: last
    EXPECT_EQ(t.Child(2)->Object().Name(), "c");
    EXPECT_EQ(t.Child(2)->SiblingIndex(), 2u);
    EXPECT_EQ(t.ChildCount(), 3u);
    EXPECT_EQ(t.Child(3), nullptr);
    EXPECT_EQ(t.Find("b"), t.Child(1));
}

TEST_F(Hierarchy, ParentingUnderItsOwnChildIsRefused) {
    SceneObject& a = CreateObject("a");
    SceneObject& b = CreateObject("b", &a.GetTransform());
    // Accepting this would close a loop between a and b, so the call must leave both parent links
    // as they were.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
}

TEST_F(Hierarchy, ReferencesToDestroyedTargetsTestEmpty) {
    SceneObject& a = CreateObject("a");
    SceneObject& child = CreateObject("child", &a.GetTransform());
    auto& r = child.Add<Recorder>();
    Ref<SceneObject> object(&a);
    Ref<Recorder> component(&r);
    Ref<Transform> transform(&child.GetTransform());
    Ref<Component> base = component;
    // Destroying the root takes its child and the child's components along, so all four references
    // empty at once, including the one converted to the base type.
    DestroyNow(a);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(base);
    engine.Frame(0.1f); // memory is released; the references still test empty
    EXPECT_EQ(component.Get(), nullptr);
}

TEST_F(Hierarchy, SearchFollowsSceneThenHierarchyOrderAndSkipsInactive) {
    SceneObject& first = CreateObject("first");
    SceneObject& hidden = CreateObject("hidden", &first.GetTransform());
    hidden.Add<Recorder>().label = "hidden";
    hidden.SetActive(false);
    SceneObject& second = CreateObject("second");
    second.Add<Recorder>().label = "second";
    second.SetTag("Player");
    SceneObject& kept = CreateObject("kept");
    kept.Add<Recorder>().label = "kept";
    KeepAcrossScenes(kept);

    // "kept" was created last, so finding it first shows that scene order outranks creation order.
    EXPECT_EQ(FindFirst<Recorder>()->label, "kept"); // the survivors' scene comes first
    EXPECT_EQ(FindAll<Recorder>().size(), 2u);
    EXPECT_EQ(FindObject("hidden"), nullptr);
    EXPECT_EQ(FindObjectWithTag("Player"), &second);
    EXPECT_EQ(first.FindInChildren<Recorder>(), nullptr);
    EXPECT_NE(first.FindInChildren<Recorder>(true), nullptr);
    // The upward search starts at the object itself and, unlike the default downward one, finds a
    // component on an inactive object.
    EXPECT_EQ(hidden.FindInParents<Recorder>()->label, "hidden");
}

TEST_F(Hierarchy, LayersOutsideTheRangeAreRefused) {
    SceneObject& o = CreateObject("o");
    o.SetLayer(31);
    // 31 is the highest layer; a refused value leaves the previous one in place.
    o.SetLayer(32);
    EXPECT_EQ(o.Layer(), 31);
}

} // namespace
} // namespace nw
