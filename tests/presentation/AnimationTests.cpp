/*
 * Tests the scale, rotation and opacity animations of panels, buttons, sparkles and spinning rays.
 * Each test builds its objects by hand, starts an animation, moves the clock with Advance or
 * Frames and reads the transform, alpha or active flag. The time scale and the reduced motion
 * switch are static settings rather than part of an object, so a test that changes one affects
 * whatever runs while it is set. Several tests interrupt one animation with another to show which
 * callbacks and end states survive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/PresentationFixture.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/animations/ClickAnimationBehaviour.h"
#include "presentation/animations/CloseButtonBehaviour.h"
#include "presentation/animations/RotatingAnimationBehaviour.h"
#include "presentation/animations/SparklesBlinkingAnimation.h"

namespace {

using namespace Game::Behaviours;
using Platform::GameObject;
using Platform::Time;
using Platform::Vector2;

// Adds a ready-made closed panel to the presentation fixture. A second call to Panel builds a new
// pair, and backdrop then refers to the newer one.
class AnimationTest : public NumoraTest::PresentationTest {
protected:
    // A closed panel with a backdrop, built as a scene builds it.
    ActivationAnimationBehaviour* Panel() {
        backdrop = GameObject::Create("Backdrop");
        backdrop->SetActive(false);
        GameObject* panel = GameObject::Create("Panel");
        // Switched off before the component is added, because activation itself starts the pop;
        // the backdrop and the eases have to be in place by then.
        panel->SetActive(false);
        auto* animation = panel->AddComponent<ActivationAnimationBehaviour>();
        animation->SetBackground(backdrop);
        // Linear eases make the scale move evenly, so the halfway checks do not depend on the
        // shape of a curve.
        animation->SetEaseOpen(Platform::Ease::Linear);
        animation->SetEaseClose(Platform::Ease::Linear);
        return animation;
    }
    static float ScaleOf(const Platform::Component* c) { return c->gameObject().transform().LocalScale().x; }

    GameObject* backdrop = nullptr;
};

// Runs a full open and close. The backdrop follows the calls at once, while the panel stays active
// until its shrink has ended.
TEST_F(AnimationTest, APanelPopsInOverItsBackdropAndShrinksAway) {
    ActivationAnimationBehaviour* panel = Panel();
    int opened = 0;
    int closed = 0;

    panel->Open([&] { ++opened; });
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
    // The pop runs from 0.3 to 1.0 and is over within 0.35 s. The window from 0.4 to 0.9 shows
    // that it is under way without tying the test to an exact frame.
    Advance(0.15);
    EXPECT_GT(ScaleOf(panel), 0.4f);
    EXPECT_LT(ScaleOf(panel), 0.9f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(panel->IsAnimating());

    panel->Close([&] { ++closed; });
    EXPECT_FALSE(backdrop->ActiveSelf());  // at once
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    Advance(0.35);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(closed, 1);
    // Closing must not report the opening a second time.
    EXPECT_EQ(opened, 1);
}

// Covers panels that are shown with a plain SetActive: the backdrop appears and the scale starts
// at 0.3, just as with Open.
TEST_F(AnimationTest, ActivatingThePanelIsTheSamePop) {
    ActivationAnimationBehaviour* panel = Panel();
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
    Advance(0.35);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
}

// A close that interrupts an open must not jump to full size first, and the callback of the open
// is dropped for good.
TEST_F(AnimationTest, ClosingWhileOpeningShrinksFromWhereItIs) {
    ActivationAnimationBehaviour* panel = Panel();
    bool opened = false;
    panel->Open([&] { opened = true; });
    Advance(0.1);
    const float midway = ScaleOf(panel);
    ASSERT_GT(midway, 0.3f);

    panel->Close();
    Frames(1);  // the close starts from the scale the open had reached
    // Equality is allowed, since the first frame of the close may still show its starting scale.
    EXPECT_LE(ScaleOf(panel), midway);
    EXPECT_GT(ScaleOf(panel), 0.3f);
    Advance(0.4);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_FALSE(opened);
}

// The reverse interruption: the close is cut off after 0.1 s. If its ending still ran, it would
// deactivate the panel during the 0.5 s that follow the second Open.
TEST_F(AnimationTest, OpeningDuringACloseKeepsThePanelOpen) {
    ActivationAnimationBehaviour* panel = Panel();
    panel->Open();
    Advance(0.35);
    panel->Close();
    Advance(0.1);
    panel->Open();
    Advance(0.5);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
}

// Deactivating the object from outside cancels the pop, so code waiting for the open callback
// cannot count on it in this case.
TEST_F(AnimationTest, APanelHiddenByOtherCodeWhileOpeningNeverCompletes) {
    ActivationAnimationBehaviour* panel = Panel();
    bool opened = false;
    panel->Open([&] { opened = true; });
    Advance(0.1);
    panel->gameObject().SetActive(false);
    Advance(0.5);
    EXPECT_FALSE(opened);
}

TEST_F(AnimationTest, ThePopFollowsItsTimeBase) {
    struct Case {
        bool ignoreTimescale;
        float expectedScale;
    };
    // With game time stopped, a panel that follows it stays at its starting 0.3, while one that
    // ignores the time scale reaches 1.0 within the same 0.5 s.
    for (const Case c : {Case{false, 0.3f}, Case{true, 1.0f}}) {
        ActivationAnimationBehaviour* panel = Panel();
        panel->SetIgnoreTimescale(c.ignoreTimescale);
        Time::SetTimeScale(0.0f);
        panel->Open();
        Advance(0.5);
        EXPECT_FLOAT_EQ(ScaleOf(panel), c.expectedScale) << c.ignoreTimescale;
        // Put back inside the loop, so the next case builds its panel at normal speed.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(AnimationTest, APressShrinksToItsMinimumInRealTimeAndSnapsBack) {
    GameObject* button = GameObject::Create("Tile");
    auto* press = button->AddComponent<ClickAnimationBehaviour>();
    press->SetRect(button);
    // The two axes get different minimums, so a mix-up of x and y would show.
    press->SetMinSize({0.8f, 0.9f});
    press->SetScaleDuration(0.2f);
    Frames(1);
    Time::SetTimeScale(0.0f);  // the board is frozen behind a popup

    press->StartAnimation();
    // Halfway through the 0.2 s. No ease is set here, so the test asks for a value between 0.8 and
    // 1.0 and not for an exact one.
    Advance(0.1);
    const Vector2 midway = button->transform().LocalScale();
    EXPECT_LT(midway.x, 1.0f);
    EXPECT_GT(midway.x, 0.8f);
    // Well past the duration, the button still holds its minimum; it is StopAnimation that lets go
    // of it.
    Advance(0.5);
    EXPECT_EQ(button->transform().LocalScale(), Vector2(0.8f, 0.9f));

    press->StopAnimation();
    EXPECT_EQ(button->transform().LocalScale(), Vector2::One());
    // A shrink left running would pull the scale away from one again during this time.
    Advance(0.1);
    EXPECT_EQ(button->transform().LocalScale(), Vector2::One());
}

// Covers both kinds of close button: the plain one deactivates its container at once, the animated
// one closes a panel through its shrink.
TEST_F(AnimationTest, CloseButtonsHideTheirContainerOrShrinkThePanel) {
    GameObject* container = GameObject::Create("Popup");
    GameObject* closeObject = GameObject::Create("Close", container);
    closeObject->SetActive(false);
    auto* button = closeObject->AddComponent<Platform::Button>();
    auto* close = closeObject->AddComponent<CloseButtonBehaviour>();
    close->SetButton(button);
    close->SetContainer(container);

    button->Press();  // not listening while inactive
    EXPECT_TRUE(container->ActiveSelf());
    closeObject->SetActive(true);
    button->Press();
    EXPECT_FALSE(container->ActiveSelf());

    ActivationAnimationBehaviour* panel = Panel();
    panel->Open();
    Advance(0.35);
    // Given to the animated button as its container, although that button has a panel to close. It
    // must stay active, which proves that the panel is used instead.
    GameObject* other = GameObject::Create("Untouched");
    GameObject* animatedClose = GameObject::Create("AnimatedClose", &panel->gameObject());
    // Kept inactive while the links are set, since the button starts to listen on activation.
    animatedClose->SetActive(false);
    auto* animatedButton = animatedClose->AddComponent<Platform::Button>();
    auto* animated = animatedClose->AddComponent<CloseButton_Animation>();
    animated->SetButton(animatedButton);
    animated->SetContainer(other);
    animated->SetActivationAnimation(panel);
    animatedClose->SetActive(true);
    animatedButton->Press();
    // Right after the press the panel is still active, because the shrink has to finish first.
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    Advance(0.35);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
}

// One leg takes 1 s, from alpha 1.0 down to 0.5, and the next leg returns. After 2.5 s the third
// leg is half done: 1.0 - 0.5 * 0.5 = 0.75. The tolerance of 0.02 equals 0.04 s of blinking.
TEST_F(AnimationTest, SparklesBlinkBackAndForthWhileActive) {
    GameObject* sparkle = GameObject::Create("Sparkle");
    sparkle->SetActive(false);
    auto* image = sparkle->AddComponent<Platform::Image>();
    auto* blink = sparkle->AddComponent<SparklesBlinkingAnimation>();
    blink->SetImage(image);
    blink->SetOpacityRate(0.5f);
    blink->SetBlinkDuration(1.0f);
    blink->SetEase(Platform::Ease::Linear);
    sparkle->SetActive(true);

    Advance(1.0);
    EXPECT_NEAR(image->Alpha(), 0.5f, 0.02f);
    Advance(1.0);
    EXPECT_NEAR(image->Alpha(), 1.0f, 0.02f);
    Advance(0.5);
    EXPECT_NEAR(image->Alpha(), 0.75f, 0.02f);

    sparkle->SetActive(false);
    EXPECT_FALSE(blink->IsBlinking());
    const float stopped = image->Alpha();
    Advance(0.5);
    // An exact comparison, as a stopped blink must not write the alpha again.
    EXPECT_EQ(image->Alpha(), stopped);
}

TEST_F(AnimationTest, WithReducedMotionAPressIsAtItsMinimumOnItsFirstFrame) {
    GameObject* button = GameObject::Create("Tile");
    auto* press = button->AddComponent<ClickAnimationBehaviour>();
    press->SetRect(button);
    press->SetMinSize({0.8f, 0.9f});
    press->SetScaleDuration(0.2f);
    Frames(1);
    // The switch covers just the start and one frame, and is put back before the check so that a
    // failure cannot leave it on.
    Platform::TweenManager::SetReducedMotion(true);
    press->StartAnimation();
    Frames(1);
    Platform::TweenManager::SetReducedMotion(false);
    EXPECT_EQ(button->transform().LocalScale(), Vector2(0.8f, 0.9f));
}

// The parent is tilted by 30 degrees, so a world rotation of 0 means the spinner cancels the tilt
// on activation. A turn takes 2 s, or 180 degrees per second, and clockwise is negative: -90 after
// 0.5 s, -270 after 1.5 s. At 2.5 s the second turn is again at -90.
TEST_F(AnimationTest, RotationStraightensThenTurnsClockwiseInRealTime) {
    GameObject* parent = GameObject::Create("Tilted");
    parent->transform().SetLocalRotation(30.0f);
    GameObject* spinner = GameObject::Create("Rays", parent);
    spinner->SetActive(false);
    auto* rotation = spinner->AddComponent<RotatingAnimationBehaviour>();
    rotation->SetDuration(2.0f);
    // Game time stands still for the whole test, so any turning seen here runs on real time.
    Time::SetTimeScale(0.0f);
    spinner->SetActive(true);
    EXPECT_FLOAT_EQ(spinner->transform().WorldRotation(), 0.0f);

    Advance(0.5);
    EXPECT_NEAR(spinner->transform().WorldRotation(), -90.0f, 1.0f);
    Advance(1.0);
    EXPECT_NEAR(spinner->transform().WorldRotation(), -270.0f, 1.0f);
    Advance(1.0);  // the next turn, from the start again
    EXPECT_NEAR(spinner->transform().WorldRotation(), -90.0f, 1.0f);

    spinner->SetActive(false);
    EXPECT_FALSE(rotation->IsRotating());
}

}  // namespace
