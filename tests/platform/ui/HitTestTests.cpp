#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace UiTest {
namespace {

class HitTest : public UiFixture {
protected:
    HitTest() {
        Box("Back", nullptr, {0, 0, 1080, 1920});
        GameObject* a = Box("A", nullptr, {100, 100, 400, 400});
        Box("B", nullptr, {300, 300, 400, 400});
        Box("AChild", a, {0, 0, 100, 100});
        Box("NoRay", nullptr, {600, 1000, 200, 200})->GetComponent<Image>()->SetRaycastTarget(false);
        Box("Inactive", nullptr, {600, 1300, 200, 200})->SetActive(false);
        GameObject* group = Box("Group", nullptr, {100, 1000, 300, 300});
        group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        Box("InGroup", group, {0, 0, 100, 100});
        GameObject* mask = Box("Mask", nullptr, {100, 1400, 200, 200}, false);
        mask->AddComponent<RectMask>();
        Box("Spill", mask, {100, 0, 200, 200});
        GameObject* spin = GameObject::Create("Spin", root);
        UiLayout::Place(spin->transform(), {0, 0}, {800, 650}, {200, 40});
        spin->transform().SetLocalRotation(90.0f);
        spin->AddComponent<Image>();

        GameObject* popup = GameObject::Create("Popup");
        popup->AddComponent<UiRoot>()->SetSortOrder(1);
        UiLayout::Stretch(popup->transform());
        Box("Dialog", popup, {800, 100, 200, 200});
        // Drawn later but sorted lower: stays under everything of Root.
        GameObject* under = GameObject::Create("Under");
        under->AddComponent<UiRoot>()->SetSortOrder(-1);
        UiLayout::Stretch(under->transform());
        Box("Beneath", under, {0, 0, 1080, 1920});
    }
};

TEST_F(HitTest, PicksTheTopmostActiveRaycastTarget) {
    struct Case {
        Vector2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{150, 150}, "AChild"},                         // a child is drawn over its parent
        {{250, 250}, "A"},      {{350, 350}, "B"},      // the later sibling wins the overlap
        {{650, 650}, "B"},      {{700, 1100}, "Back"},  // raycast target off
        {{700, 1400}, "Back"},                          // inactive
        {{150, 1050}, "Back"},                          // canvas group does not block raycasts
        {{250, 1450}, "Spill"},                         // inside the mask
        {{350, 1450}, "Back"},                          // the part of the child the mask clips away
        {{800, 730}, "Spin"},                           // rotated: tall now
        {{880, 650}, "Back"},                           // where it was before turning
        {{850, 150}, "Dialog"},                         // a root with a higher sort order is on top
        {{-5, 10}, "-"},                                // off the canvas
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(HitTest, ChangesFollowTheTree) {
    GameObject::Find("B")->SetAsFirstSibling();  // now under A
    EXPECT_EQ(HitName({350, 350}), "A");
    GameObject::Find("Back")->SetActive(false);
    EXPECT_EQ(HitName({700, 1100}), "Beneath");
    GameObject::Find("Popup")->SetActive(false);
    EXPECT_EQ(HitName({850, 150}), "Beneath");
}

TEST_F(HitTest, CoveredMeansATargetDrawnAboveOutsideTheSubtree) {
    GameObject* a = GameObject::Find("A");
    GameObject* by = nullptr;
    EXPECT_TRUE(ui.IsCovered(*a, {350, 350}, &by));
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->Name(), "B");
    EXPECT_FALSE(ui.IsCovered(*a, {150, 150}));  // its own child is not a cover
    EXPECT_FALSE(ui.IsCovered(*a, {250, 250}));
    // An object with no graphic of its own is not covered by what lies below it.
    GameObject* mask = GameObject::Find("Mask");
    EXPECT_FALSE(ui.IsCovered(*mask, {120, 1580}));
    EXPECT_TRUE(ui.IsCovered(*GameObject::Find("Back"), {850, 150}));
}

}  // namespace
}  // namespace UiTest
