/*
 * Feeds taps, drags and wheel steps to buttons, toggles and scroll views and checks the events,
 * tints and offsets that come out. Input is queued through the fixture and takes effect as frames
 * run, so gestures are spread over several frames. The scrolling tests share one view and content
 * built in their fixture's constructor, with sizes chosen to give round offsets.
 */
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace UiTest {
namespace {

class Elements : public UiFixture {};

// Both the button's own flag and a canvas group above it can block clicks. The counters stay at 1
// after the first tap, which shows that a blocked button reports neither the press nor the click.
TEST_F(Elements, ButtonClicksOnlyWhileInteractableAndDimsWhenDisabled) {
    GameObject* o = Box("Play", nullptr, {100, 100, 300, 120});
    auto* button = o->AddComponent<Button>();
    auto* image = o->GetComponent<Image>();
    button->SetTargetGraphic(image);
    int clicks = 0, downs = 0;
    auto c1 = button->onClick.Subscribe([&] { ++clicks; });
    auto c2 = button->onPointerDown.Subscribe([&](PointerEventData&) { ++downs; });

    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(image->Tint(), button->Colors().normal);  // a lifted finger leaves no highlight

    button->SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
    EXPECT_EQ(image->GetColor(), Color::White());  // the tint never touches the colour themes set

    button->SetInteractable(true);
    // The panel starts at the origin and fills the screen, so the button is still under the tap
    // after moving into it. The button's own flag is on again here, which leaves the group as the
    // only thing that blocks it.
    GameObject* panel = Box("Panel", nullptr, {0, 0, 1080, 1920}, false);
    o->SetParent(panel);
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    Frame();  // a canvas group change shows by the next frame
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
}

TEST_F(Elements, PressedTintWhileHeldInside) {
    GameObject* o = Box("Play", nullptr, {100, 100, 300, 120});
    auto* button = o->AddComponent<Button>();
    button->SetTargetGraphic(o->GetComponent<Image>());
    Down({200, 150}, true);
    Frame();
    EXPECT_EQ(o->GetComponent<Image>()->Tint(), button->Colors().pressed);
    // The finger leaves the button without lifting. The tint must drop at once, even though the
    // press has not ended.
    Move({700, 900}, true);
    Frame();
    EXPECT_EQ(o->GetComponent<Image>()->Tint(), button->Colors().normal);
    Up({700, 900}, true);
    Frame();
}

TEST_F(Elements, ToggleReportsEveryChangeAndSwitchesItsGraphics) {
    GameObject* o = Box("Sound", nullptr, {100, 100, 200, 100});
    auto* on = Box("OnMark", o, {0, 0, 50, 50})->GetComponent<Image>();
    auto* off = Box("OffMark", o, {100, 0, 50, 50})->GetComponent<Image>();
    auto* toggle = o->AddComponent<Toggle>();
    toggle->SetOnGraphic(on);
    toggle->SetOffGraphic(off);
    // Only real changes made by a tap or SetIsOn are logged. The tap gives true and SetIsOn(false)
    // gives false; the repeated true and the silent setter add nothing, though the silent one
    // still switches the two marks.
    std::vector<bool> values;
    auto c = toggle->onValueChanged.Subscribe([&](bool v) { values.push_back(v); });

    EXPECT_FALSE(on->Enabled());
    EXPECT_TRUE(off->Enabled());
    Tap({150, 120});
    toggle->SetIsOn(true);  // same value: no report
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(on->Enabled());
    EXPECT_FALSE(off->Enabled());
    // The toggle is on at this point, so a tap that got through would turn it off and add a third
    // value.
    toggle->SetInteractable(false);
    Tap({150, 120});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(values.size(), 2u);
}

class Scrolling : public UiFixture {
protected:
    Scrolling() {
        view = Box("View", nullptr, {0, 200, 1080, 500});
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::Create("Content", view);
        // Content 2000 high in a view 500 high leaves 1500 to scroll.
        UiLayout::Place(content->transform(), {0, 0}, {0, 0}, {1080, 2000}, {0, 0});
        scroll->SetContent(content);
        ui.SetDragThreshold(10.0f);
    }
    // Screen y grows downwards, so a smaller toY pulls the content up and raises the offset. More
    // steps over the same distance mean a slower release.
    void Drag(float fromY, float toY, int steps) {
        Down({500, fromY}, true);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move({500, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)}, true);
            Frame();
        }
        Up({500, toY}, true);
        Frame();
    }
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, FollowsTheDragAndStopsAtTheEdges) {
    // Without inertia the offset after a drag is exactly the distance moved, so it can be compared
    // with a fixed number.
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->ScrollExtent(), 1500.0f);
    // The normalized position runs the other way from the offset: 1 at the top, 0 at the bottom,
    // and 0.5 at 1500 / 2 = 750.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Drag(600, 300, 3);  // pull up by 300: the content stays under the finger
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 300.0f);
    // This pulls 3600 units where only 1200 are left, so the offset must stop at 1500. The drag
    // back overshoots the top in the same way and stops at 0.
    Drag(600, -3000, 10);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 1500.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    Drag(300, 1900, 10);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 750.0f);
    ui.Push(InputEvent::WheelAt({500, 400}, {0, -2}));  // two steps towards the user scroll down
    Frame();
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 750.0f + 2 * scroll->ScrollSensitivity());
}

TEST_F(Scrolling, AFlickCoastsAndSlowsDown) {
    // 300 units over six frames leaves room in the 1500 extent for the content to coast on after
    // release.
    Drag(650, 350, 6);  // 50 units a frame
    const float released = scroll->ScrollOffset();
    Frame(5);
    const float after = scroll->ScrollOffset();
    EXPECT_GT(after, released);
    const float speed = scroll->Velocity();
    // A second of frames later the speed must have dropped, and coasting must not have passed the
    // end of the content.
    Frame(60);
    EXPECT_LT(scroll->Velocity(), speed);
    EXPECT_LE(scroll->ScrollOffset(), scroll->ScrollExtent());
}

}  // namespace
}  // namespace UiTest
