/*
 * Tests that the UI is drawn to its display when something visible changed and is left alone
 * otherwise. The checks compare the count of drawn frames before and after running some frames,
 * and one reads a pixel back to see that skipped frames keep the old picture. The fixture's
 * objects live through a whole test, so a change made by one step is the starting point of the
 * next.
 */
#include <functional>

#include "UiTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/render/Offscreen.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTweens.h"

namespace UiTest {
namespace {

// The display is drawn only when what it would show changed.
class Redraw : public UiFixture {
protected:
    Redraw() {
        ui.SetDisplay(&display);
        back = Box("Back", nullptr, {0, 0, 1080, 1920});
        card = Box("Card", nullptr, {100, 100, 400, 400});
        label = Box("Label", card, {0, 0, 400, 100}, false)->AddComponent<Text>("12");
        Frame(2);
    }
    // The display is a member of this class and dies before the base fixture's members, so ui has
    // to let go of it here.
    ~Redraw() override { ui.SetDisplay(nullptr); }

    // Frames drawn by the next frame.
    long DrawsInAFrame() {
        const long before = ui.DrawnFrames();
        Frame();
        return ui.DrawnFrames() - before;
    }

    Offscreen display{Vector2Int{54, 96}};
    GameObject* back = nullptr;
    GameObject* card = nullptr;
    Text* label = nullptr;
};

// The constructor already ran two frames, so a count of 1 also shows that the second was skipped.
TEST_F(Redraw, AnUnchangedFrameIsNotDrawnAgain) {
    EXPECT_EQ(ui.DrawnFrames(), 1) << "the first frame is drawn";
    EXPECT_EQ(DrawsInAFrame(), 0);
    h.Advance(5.0);
    EXPECT_EQ(ui.DrawnFrames(), 1);
}

TEST_F(Redraw, EveryChangeOfWhatIsShownDrawsOneFrame) {
    Image* cardImage = card->GetComponent<Image>();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The order matters, as each case starts from what the earlier ones left: "activated" needs
    // "deactivated" before it, and "destroyed" looks up the Badge that "new object" made. By then
    // the card and its Badge lie under the back, yet adding and removing the Badge still counts as
    // a change.
    const Case cases[] = {
        {"colour", [&] { cardImage->SetColor(Color(1, 0, 0, 1)); }},
        {"tint", [&] { cardImage->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"sprite", [&] { cardImage->SetSprite(Sprite::Circle()); }},
        {"fill",
         [&] {
             // Two changes before the same frame still cost one draw.
             cardImage->SetFillMethod(FillMethod::Radial360);
             cardImage->SetFillAmount(0.5f);
         }},
        {"text", [&] { label->SetText("11"); }},
        {"text size", [&] { label->SetFontSize(30); }},
        {"position",
         [&] {
             card->transform().SetAnchoredPosition({120, 100});
         }},
        {"scale",
         [&] {
             card->transform().SetLocalScale({1.1f, 1.1f});
         }},
        {"rotation", [&] { card->transform().SetLocalRotation(5); }},
        {"size",
         [&] {
             card->transform().SetSizeDelta({410, 400});
         }},
        {"deactivated", [&] { card->SetActive(false); }},
        {"activated", [&] { card->SetActive(true); }},
        {"component disabled", [&] { label->SetEnabled(false); }},
        {"component enabled", [&] { label->SetEnabled(true); }},
        {"sibling order", [&] { card->SetAsFirstSibling(); }},
        {"new object",
         [&] {
             Box("Badge", card, {0, 0, 50, 50});
         }},
        {"destroyed", [&] { DestroyImmediate(GameObject::Find("Badge")); }},
        {"theme background", [&] { ui.SetClearColor(Color(0.1f, 0.1f, 0.1f, 1)); }},
        // On the back, which lies over the card since the sibling change: a covered one shows no ring.
        {"focus ring", [&] { ui.SetFocus(back->AddComponent<Button>(), true); }},
        {"asked for (window exposed or resized)", [&] { ui.RequestRedraw(); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(DrawsInAFrame(), 1) << c.name;
        EXPECT_EQ(DrawsInAFrame(), 0) << c.name << ", once";
    }
    label->SetText("11");  // the same value again
    EXPECT_EQ(DrawsInAFrame(), 0);
}

// The card slides for 0.5 s, which the first 30 frames cover with a draw each; the next 30 add
// none.
TEST_F(Redraw, AnimationsDrawEveryFrameWhileTheyRun) {
    TweenManager::KillAll();
    ScopedConnection tweens = h.engine.AddPhaseHook(
        FramePhase::Tweens, [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    UiTweens::AnchorPos(card->transform(), {600, 100}, 0.5f);
    const long before = ui.DrawnFrames();
    Frame(30);
    EXPECT_EQ(ui.DrawnFrames() - before, 30);
    Frame(30);
    EXPECT_EQ(ui.DrawnFrames() - before, 30) << "still once it ended";
    TweenManager::KillAll();
}

TEST_F(Redraw, ASkippedFrameLeavesTheLastOneOnTheDisplay) {
    card->GetComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    Frame();
    // The display is a twentieth of Back's 1080 by 1920, so this pixel lies near 200, 200: on the
    // card, just below the label.
    const Color shown = display.ReadPixel(10, 10);
    EXPECT_EQ(shown, Color(0, 0, 1, 1));
    Frame(3);
    EXPECT_EQ(display.ReadPixel(10, 10), shown);
}

}  // namespace
}  // namespace UiTest
