/*
 * Exercises the output side of the UI: pixels drawn on an offscreen display, and tweens that write
 * to transforms and graphics.
 */
#include "UiTestSupport.h"
#include "platform/render/Offscreen.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTweens.h"

namespace UiTest {
namespace {

class Rendering : public UiFixture {};

// The render phase draws every root on the display through the real canvas.
TEST_F(Rendering, TheRenderPhaseDrawsRootsOnTheDisplay) {
    Offscreen display({108, 192});
    ASSERT_TRUE(display.Valid());
    ui.SetDisplay(&display);
    ui.SetClearColor(Color::White());
    GameObject* red = Box("Red", nullptr, {0, 0, 540, 960});
    red->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    GameObject* child = Box("Blue", red, {540, 960, 540, 960});  // the child is positioned in its parent
    child->GetComponent<Image>()->SetColor({0, 0, 1, 1});
    Frame();
    // At a tenth of the design size, pixel (20, 40) is point (200, 400) in Red, (80, 150) is (800,
    // 1500) in Blue, and (80, 40) is (800, 400), where the clear colour shows.
    EXPECT_EQ(display.ReadPixel(20, 40), Color(1, 0, 0, 1));
    EXPECT_EQ(display.ReadPixel(80, 150), Color(0, 0, 1, 1));
    EXPECT_EQ(display.ReadPixel(80, 40), Color::White());
    // The display is a local and is destroyed before the fixture's UiSystem, so it is detached
    // first.
    ui.SetDisplay(nullptr);
}

TEST_F(Rendering, UiTweensAnimateAndOutliveTheirObject) {
    TweenManager::KillAll();
    GameObject* o = Box("Mover", nullptr, {0, 0, 100, 100});
    RectTransform& t = o->transform();
    UiTweens::AnchorPos(t, {300, 0}, 1.0f).SetEase(Ease::Linear);
    UiTweens::Fade(*o->GetComponent<Image>(), 0.0f, 1.0f).SetEase(Ease::Linear);
    // Half of the one-second tweens with linear easing: x is 300 * 0.5 = 150 and alpha goes from 1
    // to 0.5.
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(t.AnchoredPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(o->GetComponent<Image>()->Alpha(), 0.5f);
    EXPECT_TRUE(TweenManager::IsTweening(&t));
    DestroyImmediate(o);
    TweenManager::Update(0.25f, 0.25f);  // writes to nothing
    // The transform is gone, so its address serves purely as a lookup key. At 0.75 s of 1 s the
    // tween is still listed, hence the count of 1.
    EXPECT_EQ(TweenManager::Kill(&t), 1);
    TweenManager::KillAll();
}

}  // namespace
}  // namespace UiTest
