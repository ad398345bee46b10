/*
 * Covers the chapter picker: how many boxes it shows, which chapter each index stands for, how a
 * box bends and fades with its distance from the middle, and the simpler scroller that takes over
 * for exactly two chapters. The bank reads the number of chapters from the game record for its
 * mode and wraps indexes around it, which lets a circular list ask for any position.
 * ChapterScrollSwitchBehaviour uses that count on activation to keep or hide the wheel.
 * TwoElementScroll tracks a position between 0 and one spacing and reports the nearer chapter when
 * it changes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "progress/map/ChapterListBank.h"
#include "progress/map/ChapterScrollSwitchBehaviour.h"
#include "progress/map/ScrollChapterBox.h"
#include "progress/map/TwoElementScroll.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;
using Platform::GameObject;

namespace {

TEST(ChapterListBankTest, ShowsAnOddNumberOfBoxesAtMostNineExceptForTwoChapters) {
    // Even counts drop to the odd number below, 4 to 3 and 8 to 7, and 12 stops at 9. Two stays
    // two, and zero chapters give zero boxes.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3},  {5, 5}, {6, 5},
                                         {7, 7}, {8, 7}, {9, 9}, {12, 9}, {0, 0}};
    for (const auto& [chapters, boxes] : cases)
        EXPECT_EQ(ChapterListBank::BoxCountFor(chapters), boxes) << chapters;
}

class ChapterListTest : public testing::Test {
protected:
    ChapterListBank* MakeBank(GameMode mode) {
        auto* bank = GameObject::Create("Bank")->AddComponent<ChapterListBank>();
        bank->SetMode(mode);
        return bank;
    }
    TestSupport::EngineWithRecord scene;
};

TEST_F(ChapterListTest, ListsTheChaptersReachedInItsOwnMode) {
    // The modes get different counts, so a bank reading the wrong one would answer 3 instead of 5.
    scene.Data().SetChapter(GameMode::Classic, 3);
    scene.Data().SetChapter(GameMode::Moves, 5);
    ChapterListBank* bank = MakeBank(GameMode::Moves);
    EXPECT_EQ(bank->GetContentCount(), 5);
    EXPECT_EQ(bank->GetBoxCount(), 5);
    std::vector<int> numbers;
    // Chapters are numbered from 1 and indexes wrap over five: 5 comes round to chapter 1, 9 to
    // chapter 5, and -1 steps back from the first to chapter 5.
    for (int index : {0, 1, 4, 5, 9, -1})
        numbers.push_back(static_cast<ChapterContent&>(bank->GetListContent(index)).No);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 5, 1, 5, 5})) << "no repeated or missing chapter";
    bank->SetMode(GameMode::Countdown);
    // No chapter was recorded for this mode, and the count is still 1. It also shows that the
    // count follows a mode changed on an existing bank.
    EXPECT_EQ(bank->GetContentCount(), 1);

    // A value outside the modes in use. Setting it is accepted; the error comes when the count is
    // asked for, which is why only that call sits inside the try.
    bank->SetMode(static_cast<GameMode>(7));
    try {
        bank->GetContentCount();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Mode not found");
    }
}

TEST_F(ChapterListTest, TheWheelGivesWayToTheTwoPositionScrollerForTwoChapters) {
    const std::pair<int, bool> cases[] = {{2, false}, {1, true}, {3, true}};
    for (const auto& [chapters, wheel] : cases) {
        scene.Data().SetChapter(GameMode::Classic, chapters);
        GameObject* picker = GameObject::Create("Picker");
        // Kept inactive until the bank and the wheel are assigned, as the choice between the
        // scrollers is made on activation.
        picker->SetActive(false);
        auto* list = GameObject::Create("Wheel", picker)->AddComponent<Platform::CircularList>();
        auto* chooser = picker->AddComponent<ChapterScrollSwitchBehaviour>();
        // The bank sits on its own object, outside the picker, and reads the chapter count set for
        // this pass.
        chooser->_chapterBank = MakeBank(GameMode::Classic);
        chooser->_circularScroll = list;
        picker->SetActive(true);
        EXPECT_EQ(list->gameObject().ActiveSelf(), wheel) << chapters;
    }
}

// A box of a 900-tall list centred on the canvas.
class ChapterBoxTest : public testing::Test {
protected:
    // The box is anchored to the middle of its list, so its anchored y is its distance from the
    // middle, growing downwards. With a 900-tall list the edges lie at 450 and -450.
    ChapterBoxTest() {
        GameObject* list = GameObject::Create("List");
        Platform::UiLayout::Place(list->transform(), {0.0f, 0.0f}, {540.0f, 960.0f}, {200.0f, 900.0f});
        GameObject* boxObject = GameObject::Create("Box", list);
        Platform::UiLayout::Place(boxObject->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
        box = boxObject->AddComponent<ScrollChapterBox>();
        GameObject* textObject = GameObject::Create("Number", boxObject);
        Platform::UiLayout::Place(textObject->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 80.0f});
        text = textObject->AddComponent<Platform::Text>();
        box->_text = text;
        box->_maxShift = 20.0f;
        box->_minScale = 0.5f;
        box->_minAlpha = 0.0f;
        // Linear easing keeps the expected values simple: the effect is the distance divided by
        // 450, the same for shift, scale and fade.
        box->_shiftEase = box->_scaleEase = box->_fadeEase = Platform::Ease::Linear;
        // The list's 900 sits at the upper end of this range, so the effect is at full strength. A
        // list below 100 gets none, which the second test uses.
        box->_effectRange = {100.0f, 900.0f};
        box->_effectAmount = {1.0f, 1.0f};
        // The band: the middle tenth of the screen.
        material->Color = Platform::Color::White();
        material->MaskedColor = Platform::Color::Black();
        material->WhiteAreaRange = {0.45f, 0.55f};
        box->_material = material;
    }
    // Moving the box does not restyle the number by itself; a frame has to run before the tests
    // read it.
    void MoveTo(float y) {
        box->transform().SetAnchoredPosition({0.0f, y});
        harness.Frames(1);
    }

    // Declared first, so the engine exists before the constructor body creates its objects.
    Platform::EngineHarness harness;
    std::shared_ptr<PickerMaterial> material = std::make_shared<PickerMaterial>();
    ScrollChapterBox* box = nullptr;
    Platform::Text* text = nullptr;
};

TEST_F(ChapterBoxTest, ShowsItsChapterAndBendsAwayFromTheMiddle) {
    ChapterContent chapter;
    chapter.No = 7;
    box->UpdateDisplayContent(chapter);
    EXPECT_EQ(box->Chapter(), 7);
    EXPECT_EQ(text->GetText(), "7");

    MoveTo(0.0f);
    EXPECT_FLOAT_EQ(text->transform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text->transform().AnchoredPosition().y, 0.0f);
    EXPECT_EQ(text->GetColor(), Platform::Color::White()) << "in the band";

    MoveTo(450.0f);  // the bottom edge
    EXPECT_FLOAT_EQ(text->transform().LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
    // The shift runs against the offset: 20 at the edge below the middle gives -20, and half way
    // out above it gives +10.
    EXPECT_FLOAT_EQ(text->transform().AnchoredPosition().y, -20.0f) << "drawn up, towards the middle";
    // The number is fully faded here, so alpha is set back to 1 and the colour alone is compared.
    EXPECT_EQ(text->GetColor().WithAlpha(1.0f), Platform::Color::Black()) << "outside the band";

    MoveTo(-225.0f);  // half way up
    // Half the way out, 225 of 450, gives half of each effect: scale 1 - 0.5 x 0.5 = 0.75, alpha
    // 0.5 and a shift of 10.
    EXPECT_FLOAT_EQ(text->transform().LocalScale().y, 0.75f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(text->transform().AnchoredPosition().y, 10.0f);

    // Crossing the band's edge, the number blends the two colours.
    MoveTo(96.0f);
    // The band ends 0.05 of the screen from its middle, 96 units when the middle is at 960. The
    // number straddles that edge, so the bounds are loose and just rule out either pure colour.
    const Platform::Color blend = text->GetColor();
    EXPECT_GT(blend.r, 0.1f);
    EXPECT_LT(blend.r, 0.9f);
}

TEST_F(ChapterBoxTest, AListShorterThanTheEffectRangeLeavesItsBoxesStraight) {
    box->gameObject().Parent()->transform().SetSizeDelta({200.0f, 80.0f});
    // 40 is the very edge of a list 80 tall. With the effect on, the scale would be 0.5 and the
    // shift -20.
    MoveTo(40.0f);
    EXPECT_FLOAT_EQ(text->transform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(text->transform().AnchoredPosition().y, 0.0f);
}

class TwoElementScrollTest : public testing::Test {
protected:
    // With a spacing of 100 the scroller's position runs from 0, chapter 1, to 100, chapter 2. The
    // subscription is made after activation, so the log starts with the first change a test
    // causes.
    TwoElementScrollTest() {
        GameObject* viewport = GameObject::Create("Two");
        viewport->SetActive(false);
        content = GameObject::Create("Content", viewport);
        scroll = viewport->AddComponent<TwoElementScroll>();
        scroll->_parent = content;
        scroll->SetSpacing(100.0f);
        scroll->_snapDuration = 0.2f;
        viewport->SetActive(true);
        changes = scroll->IndexChanged.Subscribe([this](int index) { log.push_back(index); });
    }
    // A positive dy drags downwards and lowers the position by the same amount, moving towards
    // chapter 1.
    void Drag(float dy) {
        Platform::PointerEventData e;
        e.delta = {0.0f, dy};
        scroll->OnDrag(e);
    }

    TestSupport::EngineWithRecord scene;
    GameObject* content = nullptr;
    TwoElementScroll* scroll = nullptr;
    std::vector<int> log;
    // Declared after the log so that it is destroyed first: the handler writes to the log and must
    // be disconnected while that still exists.
    Platform::ScopedConnection changes;
};

TEST_F(TwoElementScrollTest, DraggingAcrossTheMiddleNamesTheOtherChapterOnceAndSnapsThere) {
    scroll->Snap(100.0f);
    // Longer than the 0.2 second snap, so the scroller is at rest afterwards.
    scene.Advance(0.3);
    EXPECT_EQ(log, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(content->transform().AnchoredPosition().y, -100.0f) << "chapter 2 raised to the middle";
    log.clear();

    Platform::PointerEventData e;
    scroll->OnBeginDrag(e);
    // The position goes 100, 80, 60, 40, 20. It passes the middle, 50, on the third step, and the
    // fourth must not name chapter 1 again.
    for (int i = 0; i < 4; ++i) Drag(20.0f);  // down, towards chapter 1, past the middle
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(scroll->Position(), 20.0f);
    Drag(500.0f);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f) << "held at the end";
    // From 0 this reaches 30, short of 50, so letting go returns to chapter 1 without a further
    // entry in the log.
    Drag(-30.0f);
    scroll->OnEndDrag(e);
    scene.Advance(0.3);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
    EXPECT_EQ(log, (std::vector<int>{1}));

    // Let go before the middle: back to where it was, nothing new.
    scroll->OnBeginDrag(e);
    Drag(-40.0f);
    scroll->OnEndDrag(e);
    scene.Advance(0.3);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST_F(TwoElementScrollTest, TheWheelSnapsAndADragStopsASnap) {
    Platform::PointerEventData e;
    e.scrollDelta = {0.0f, -1.0f};
    scroll->OnScroll(e);
    // Half of the snap's duration, so it is caught while still moving.
    scene.Advance(0.1);
    EXPECT_TRUE(scroll->IsSnapping());
    scroll->OnBeginDrag(e);
    EXPECT_FALSE(scroll->IsSnapping());
    const float held = scroll->Position();
    // Time enough for the snap to have finished if the drag had not stopped it.
    scene.Advance(0.3);
    EXPECT_FLOAT_EQ(scroll->Position(), held);
    scroll->OnEndDrag(e);
    scene.Advance(0.3);
    // Where the snap was caught depends on its easing, so the expected end is worked out from the
    // held position: the nearer of the two stops.
    EXPECT_FLOAT_EQ(scroll->Position(), held > 50.0f ? 100.0f : 0.0f);
}

}  // namespace
