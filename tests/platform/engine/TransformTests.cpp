/*
 * Checks how rect transforms turn anchors, pivots, offsets, scale and rotation into world
 * positions and rectangles. World space is the harness canvas of 1080 by 1920, with the origin at
 * the top left and y growing downwards. The tests set local values on roots and children and
 * compare what is read back in world space, including after a parent turns or an object changes
 * parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"

using namespace Platform;

namespace {

// Rotation brings in rounding, so positions are compared within a thousandth of a unit; the text
// names the failing check.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class Transforms : public ::testing::Test {
protected:
    EngineHarness h;
};

TEST_F(Transforms, RootsLiveInTheCanvasSpace) {
    RectTransform& t = GameObject::Create("Panel")->transform();
    // Default: centred, 100x100.
    ExpectNear(t.WorldPosition(), {540, 960}, "centre");
    // With the anchors on opposite corners, the size delta is added to the canvas size, so zero
    // means an exact fit.
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    EXPECT_EQ(t.WorldRect(), (Rect{0, 0, 1080, 1920})) << "stretched over the canvas";
    t.SetOffsetMin({40, 160});  // top-left inset
    t.SetOffsetMax({-40, -80});
    // The left and right insets of 40 leave a width of 1080 - 80 = 1000; 160 above and 80 below
    // leave a height of 1920 - 240 = 1680.
    EXPECT_EQ(t.WorldRect(), (Rect{40, 160, 1000, 1680}));
    ExpectNear(t.OffsetMin(), {40, 160}, "offsets read back");
    ExpectNear(t.OffsetMax(), {-40, -80}, "offsets read back");
}

TEST_F(Transforms, ChildrenFollowAnchorsPivotScaleAndRotation) {
    struct Case {
        const char* name;
        Vector2 anchor, pivot, position;
        Vector2 scale;
        float parentRotation;
        Rect expected;  // world bounds of a 100x50 child of a 400x200 parent at (100,100)-(500,300)
    };
    // In the last case the child sits 100 to the right of the parent's centre (300,200). The
    // quarter turn carries that offset upwards to (300,100) and swaps the child's sides to 50 by
    // 100, so its bounds start at (275,50).
    const std::vector<Case> cases = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}, 0, {250, 175, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {10, 20}, {1, 1}, 0, {110, 120, 100, 50}},
        {"bottom-right, pivot bottom-right", {1, 1}, {1, 1}, {0, 0}, {1, 1}, 0, {400, 250, 100, 50}},
        {"scaled about the pivot", {0.5f, 0.5f}, {0, 0}, {0, 0}, {2, 2}, 0, {300, 200, 200, 100}},
        {"parent turned 90 degrees", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {1, 1}, 90, {275, 50, 50, 100}},
    };
    for (const auto& tc : cases) {
        GameObject* parent = GameObject::Create("Parent");
        RectTransform& p = parent->transform();
        p.SetAnchorMin({0, 0});
        p.SetAnchorMax({0, 0});
        p.SetPivot({0.5f, 0.5f});
        p.SetSizeDelta({400, 200});
        // Both anchors are at the canvas origin, so this is where the centre pivot lands: 200 to
        // either side and 100 above and below give (100,100)-(500,300).
        p.SetAnchoredPosition({300, 200});
        RectTransform& c = GameObject::Create("Child", parent)->transform();
        c.SetAnchorMin(tc.anchor);
        c.SetAnchorMax(tc.anchor);
        c.SetPivot(tc.pivot);
        c.SetSizeDelta({100, 50});
        c.SetAnchoredPosition(tc.position);
        c.SetLocalScale(tc.scale);
        (void)c.WorldRect();  // fill the cache, so the parent change below must invalidate it
        p.SetLocalRotation(tc.parentRotation);
        const Rect r = c.WorldRect();
        EXPECT_NEAR(r.x, tc.expected.x, 1e-2f) << tc.name;
        EXPECT_NEAR(r.y, tc.expected.y, 1e-2f) << tc.name;
        EXPECT_NEAR(r.width, tc.expected.width, 1e-2f) << tc.name;
        EXPECT_NEAR(r.height, tc.expected.height, 1e-2f) << tc.name;
        // Removes this case's parent at once, so nothing of it is left when the next case builds
        // its own.
        DestroyImmediate(parent);
    }
}

TEST_F(Transforms, PositiveRotationTurnsCounterClockwiseOnScreen) {
    RectTransform& t = GameObject::Create("Hand")->transform();
    t.SetSizeDelta({100, 0});
    // The pivot at the left end makes that end the centre of the turn, and local (100,0) is the
    // far end, 100 units away.
    t.SetPivot({0, 0.5f});
    t.SetLocalRotation(90);
    // The right end of the hand now points up the screen (smaller y).
    ExpectNear(t.LocalToWorld({100, 0}), t.WorldPosition() + Vector2{0, -100}, "tip");
}

TEST_F(Transforms, WorldPositionRoundTripsAndSurvivesReparenting) {
    GameObject* a = GameObject::Create("A");
    // Scale and rotation on the parent mean that SetWorldPosition must undo both to find the
    // item's local position.
    a->transform().SetLocalScale({2, 2});
    a->transform().SetLocalRotation(30);
    GameObject* b = GameObject::Create("B");
    b->transform().SetAnchoredPosition({-200, 300});
    GameObject* item = GameObject::Create("Item", a);
    item->transform().SetWorldPosition({700, 400});
    ExpectNear(item->transform().WorldPosition(), {700, 400}, "set then read");
    // B has neither rotation nor scale, so to look unchanged the item must take the 30 degrees and
    // the factor 2 into its own local values.
    item->SetParent(b, true);
    ExpectNear(item->transform().WorldPosition(), {700, 400}, "kept across the move");
    EXPECT_NEAR(item->transform().WorldRotation(), 30.0f, 1e-3f);
    ExpectNear(item->transform().WorldScale(), {2, 2}, "scale kept");
    // The item's offset of (360,-860) from B is now read in A's turned and doubled space, which
    // puts it somewhere else.
    item->SetParent(a, false);
    EXPECT_NE(item->transform().WorldPosition().x, 700.0f) << "local values kept instead";
    EXPECT_TRUE(item->transform().ContainsWorldPoint(item->transform().WorldPosition()));
}

}  // namespace
