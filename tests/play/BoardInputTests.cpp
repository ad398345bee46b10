/*
 * Plays taps on a six-tile board and checks what they leave behind: the selected slot, the armed
 * operator, the numbers, the move count and the undo history. A move is a tile, an operator and a
 * second tile; the result lands in the second tile's slot and the first slot reads -1. The slide
 * or shake that follows takes time, so tests either let the clock run to its end or cut in halfway
 * with an undo or a new level. Selection changes and accepted moves are written to one list, which
 * also proves their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardRig.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace {

using namespace PlayTest;
using Op = OperationMode;

class BoardInput : public testing::Test {
protected:
    // The first board is placed before the subscriptions are made, so nothing it raises gets into
    // the list.
    void SetUp() override {
        rig.Start();
        rig.Place(81, {25, 2, 3, 7, 5, 8});
        changes = rig.input->ActiveDigitChanged.Subscribe(
            [this](DigitElement* d) { changed.push_back(d ? std::to_string(d->Number()) : "none"); });
        moves = rig.input->OperationMade.Subscribe([this] { changed.push_back("move"); });
    }

    // Members die in reverse order: the two connections go first, while the list their callbacks
    // write to and the rig they listen to still exist.
    BoardRig rig;
    std::vector<std::string> changed;
    Platform::ScopedConnection changes;
    Platform::ScopedConnection moves;
};

// Taps from Idle and where they leave the selection and the operator.
TEST_F(BoardInput, SelectionStates) {
    // The operator is read only when slot is -1; for a tile the Op::Add is a filler.
    struct Tap {
        int slot;  // -1: an operator
        Op op;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        int selected;
        bool armed;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"tile", {{0, Op::Add}}, 0, false, {"25"}},
        {"same tile again", {{0, Op::Add}, {0, Op::Add}}, -1, false, {"25", "none"}},
        {"another tile", {{0, Op::Add}, {1, Op::Add}}, 1, false, {"25", "2"}},
        {"operator alone", {{-1, Op::Add}}, -1, false, {}},
        {"armed", {{0, Op::Add}, {-1, Op::Add}}, 0, true, {"25"}},
        {"operator again", {{0, Op::Add}, {-1, Op::Add}, {-1, Op::Add}}, 0, false, {"25"}},
        {"other operator", {{0, Op::Add}, {-1, Op::Add}, {-1, Op::Multiply}}, 0, true, {"25"}},
        {"armed, selected again", {{0, Op::Add}, {-1, Op::Add}, {0, Op::Add}}, -1, false, {"25", "none"}},
    };
    for (const Case& c : cases) {
        // Placing the board again drops the selection and operator of the case before. That can
        // itself report "none", so the list is cleared after it, not before.
        rig.Place(81, {25, 2, 3, 7, 5, 8});
        changed.clear();
        // The cast gives both branches of the conditional one pointer type, as tiles and operators
        // are different classes.
        for (const Tap& t : c.taps)
            rig.Tap(t.slot < 0 ? static_cast<ButtonElement*>(rig.Op(t.op)) : rig.Tile(t.slot));
        EXPECT_EQ(rig.SelectedSlot(), c.selected) << c.name;
        EXPECT_EQ(rig.input->ChosenOperator() != nullptr, c.armed) << c.name;
        EXPECT_EQ(changed, c.events) << c.name;
    }
    // An operator tapped with nothing selected keeps its highlight off.
    EXPECT_FALSE(rig.Op(Op::Add)->HighlightExtension());
}

// With false as its last argument Move returns while the slide is still running, so the state at
// the tap and the state after arrival can be checked apart. Calls without it are followed directly
// by checks on the landed result.
TEST_F(BoardInput, AcceptedMoveSlidesMergesAndSelectsTheResultOnArrival) {
    rig.Move(0, Op::Add, 1, false);  // 25 + 2
    EXPECT_EQ(changed, (std::vector<std::string>{"25", "move"})) << "OperationMade at the tap";
    EXPECT_EQ(rig.input->MoveCount(), 1);
    EXPECT_FALSE(rig.Op(Op::Add)->Interactable()) << "operators rest during the slide";
    EXPECT_FALSE(rig.input->ChosenOperator());
    rig.h.Advance(1.0);
    EXPECT_EQ(changed, (std::vector<std::string>{"25", "move", "27"})) << "the result is selected on arrival";
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{-1, 27, 3, 7, 5, 8}));
    EXPECT_EQ(rig.SelectedSlot(), 1);
    EXPECT_TRUE(rig.Tile(1)->Interactable()) << "touchable again after the merge";
    EXPECT_TRUE(rig.Op(Op::Add)->Interactable());
    EXPECT_FLOAT_EQ(rig.Tile(1)->transform().LocalScale().x, 1.0f);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(rig.input->GetSolutionSteps().size(), 1u);
    const auto& step = rig.input->GetSolutionSteps().back();
    EXPECT_EQ(step.DigitOne, 25);
    EXPECT_EQ(step.DigitTwo, 2);
    EXPECT_EQ(step.Result, 27);
}

// Each operator gets a full second to finish its shake before the next one is tapped. The single
// "25" at the end shows that none of the four failed taps raised an event.
TEST_F(BoardInput, AnOperatorTappedWithNothingSelectedShakesAndChangesNothing) {
    for (Op op : {Op::Add, Op::Substract, Op::Multiply, Op::Divide}) {
        rig.Tap(rig.Op(op));
        EXPECT_TRUE(rig.Op(op)->WrongAnimation()->IsAnimating())
            << ToString(op) << ": a sign the tap was seen";
        EXPECT_FALSE(rig.blocker->ActiveSelf()) << "the next tap may pick a number at once";
        EXPECT_EQ(rig.input->ChosenOperator(), nullptr);
        rig.h.Advance(1.0);
        EXPECT_FALSE(rig.Op(op)->WrongAnimation()->IsAnimating());
    }
    rig.Tap(rig.Tile(0));
    rig.Tap(rig.Op(Op::Add));
    EXPECT_FALSE(rig.Op(Op::Add)->WrongAnimation()->IsAnimating())
        << "with a number selected it arms quietly";
    EXPECT_EQ(changed, std::vector<std::string>{"25"});
}

// 3 - 5 would go below zero, so it is refused: it counts as a first move made but not in
// MoveCount, and enters no history. Tile 2 and the minus stay chosen, which is why one tap on tile
// 1 is enough for the retry: 3 - 2 puts 1 in slot 1 and empties slot 2.
TEST_F(BoardInput, WrongAttemptShakesAndChangesNothing) {
    rig.Move(2, Op::Substract, 4, false);  // 3 - 5
    EXPECT_TRUE(rig.blocker->ActiveSelf()) << "blocked while shaking";
    EXPECT_TRUE(rig.input->FirstMoveMade());
    EXPECT_EQ(rig.input->MoveCount(), 0);
    rig.h.Advance(1.0);
    EXPECT_FALSE(rig.blocker->ActiveSelf());
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{25, 2, 3, 7, 5, 8}));
    EXPECT_EQ(rig.SelectedSlot(), 2);
    EXPECT_EQ(rig.input->ChosenOperator(), rig.Op(Op::Substract));
    EXPECT_EQ(rig.Tile(4)->transform().AnchoredPosition(), rig.Tile(4)->DefaultPoint()) << "back in place";
    EXPECT_TRUE(rig.input->History().empty());
    // Still armed: the next tile tries again.
    rig.Tap(rig.Tile(1));
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{25, 1, -1, 7, 5, 8}));
}

TEST_F(BoardInput, WithReducedMotionAWrongAttemptFlashesRedInPlaceOfTheShake) {
    // This setting is static and outlives the test, so it is switched back below.
    Platform::TweenManager::SetReducedMotion(true);
    rig.Move(2, Op::Substract, 4, false);  // 3 - 5
    EXPECT_TRUE(rig.blocker->ActiveSelf()) << "blocked while it flashes";
    auto* face = rig.Tile(4)->gameObject().GetComponent<Platform::Graphic>();
    ASSERT_NE(face, nullptr);
    // White has a green part of 1 and a red tint lowers it, so the smallest value seen over the
    // frames tells how deep the flash went.
    float reddest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        rig.h.Frames(1);
        reddest = std::min(reddest, face->Tint().g);
        EXPECT_EQ(rig.Tile(4)->transform().AnchoredPosition(), rig.Tile(4)->DefaultPoint()) << "never moves";
    }
    Platform::TweenManager::SetReducedMotion(false);
    EXPECT_LT(reddest, 0.6f) << "flashed";
    EXPECT_EQ(face->Tint(), Platform::Color::White());
    EXPECT_FALSE(rig.blocker->ActiveSelf());
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{25, 2, 3, 7, 5, 8}));
}

TEST_F(BoardInput, UndoRestoresEachBoardWithItsFirstOperandSelected) {
    EXPECT_FALSE(rig.input->Rollback()) << "nothing to undo";
    rig.Move(0, Op::Add, 1);        // 27 in slot 1
    rig.Move(1, Op::Multiply, 2);   // 81 in slot 2
    rig.Move(3, Op::Substract, 4);  // 2 in slot 4
    ASSERT_EQ(rig.Numbers(), (std::vector<int>{-1, -1, 81, -1, 2, 8}));

    // The boards as they come back, newest move undone first: before 7 - 5, before 27 * 3 and
    // before 25 + 2. The slots 3, 1 and 0 below held the first operand of those moves.
    const std::vector<std::vector<int>> boards = {
        {-1, -1, 81, 7, 5, 8}, {-1, 27, 3, 7, 5, 8}, {25, 2, 3, 7, 5, 8}};
    const int firstOperands[] = {3, 1, 0};
    for (size_t i = 0; i < boards.size(); ++i) {
        ASSERT_TRUE(rig.input->Rollback());
        EXPECT_EQ(rig.Numbers(), boards[i]);
        EXPECT_EQ(rig.SelectedSlot(), firstOperands[i]);
    }
    EXPECT_FALSE(rig.input->Rollback());
    EXPECT_TRUE(rig.input->GetSolutionSteps().empty());
    EXPECT_EQ(rig.input->MoveCount(), 3) << "undo gives no move back";
    for (DigitElement* tile : rig.tiles) {
        EXPECT_EQ(tile->transform().AnchoredPosition(), tile->DefaultPoint());
        EXPECT_TRUE(tile->Interactable());
    }
}

// Two frames in, the move is already recorded but has not landed. Rollback must take the record
// back and also stop the arrival, or 27 would still appear during the second that follows.
TEST_F(BoardInput, UndoDuringASlideCancelsTheArrival) {
    rig.Move(0, Op::Add, 1, false);
    rig.h.Frames(2);
    ASSERT_TRUE(rig.input->Rollback());
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{25, 2, 3, 7, 5, 8}));
    EXPECT_EQ(rig.SelectedSlot(), 0);
    EXPECT_TRUE(rig.input->GetSolutionSteps().empty());
    EXPECT_TRUE(rig.Op(Op::Add)->Interactable());
    EXPECT_EQ(rig.Tile(0)->transform().AnchoredPosition(), rig.Tile(0)->DefaultPoint());
}

// A slide and a shake each leave something to release: the first has the operators resting, the
// second has the blocker up. A new level has to undo both at once, without the animation reaching
// its end.
TEST_F(BoardInput, ANewLevelDuringASlideOrShakeStartsClean) {
    rig.Move(0, Op::Add, 1, false);
    rig.h.Frames(2);
    rig.Place(10, {1, 2, 3, 4, 5, 6});
    rig.h.Advance(1.0);
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "the old slide never lands";
    EXPECT_TRUE(rig.Op(Op::Add)->Interactable());
    EXPECT_EQ(rig.input->MoveCount(), 0);

    rig.Move(0, Op::Substract, 1, false);  // 1 - 2: a shake
    ASSERT_TRUE(rig.blocker->ActiveSelf());
    rig.Place(10, {1, 2, 3, 4, 5, 6}, true);
    EXPECT_FALSE(rig.blocker->ActiveSelf()) << "a cut shake does not leave the board blocked";
    EXPECT_EQ(rig.SelectedSlot(), -1);
    EXPECT_FALSE(rig.input->ChosenOperator());
}

// The handlers are called directly, with no pointer routing between. Down and exit without a click
// deselect a tile that was selected by a tap, but a tile selected by a merge keeps its selection
// through the same two calls.
TEST_F(BoardInput, SlidingOffATappedTileCancelsButNotOffAMergedOne) {
    Platform::PointerEventData e;
    rig.Tile(0)->OnPointerDown(e);
    rig.Tile(0)->OnPointerUp(e);
    rig.Tile(0)->OnPointerClick(e);
    ASSERT_EQ(rig.SelectedSlot(), 0);
    rig.Tile(0)->OnPointerDown(e);
    rig.Tile(0)->OnPointerExit(e);
    EXPECT_EQ(rig.SelectedSlot(), -1);

    rig.Move(0, Op::Add, 1);  // 27 selected by the merge
    ASSERT_EQ(rig.SelectedSlot(), 1);
    rig.Tile(1)->OnPointerDown(e);
    rig.Tile(1)->OnPointerExit(e);
    EXPECT_EQ(rig.SelectedSlot(), 1);
}

// Locks are kept by reason, and a tile can be touched only when no reason holds it. Releasing one
// reason must not release another's lock.
TEST_F(BoardInput, ATileLockedByAnotherReasonStaysUntouchable) {
    rig.Tile(0)->SetInteractable(false, "Tutorial");
    rig.Place(81, {25, 2, 3, 7, 5, 8});  // the board releases "default"
    EXPECT_FALSE(rig.Tile(0)->Interactable());
    rig.Tap(rig.Tile(0));
    EXPECT_EQ(rig.SelectedSlot(), -1);
    rig.Tile(0)->SetInteractable(true, "Tutorial");
    EXPECT_TRUE(rig.Tile(0)->Interactable());
}

// The move left 27 selected and the multiply sign armed, so the reset has both to drop; the
// selection reports it with a single "none".
TEST_F(BoardInput, ANewLevelResetsTheBoardAndItsHistory) {
    rig.Move(0, Op::Add, 1);
    rig.Tap(rig.Op(Op::Multiply));
    changed.clear();
    rig.Place(10, {1, 2, 3, 4, 5, 6}, true);
    EXPECT_EQ(changed, std::vector<std::string>{"none"});
    EXPECT_EQ(rig.input->MoveCount(), 0);
    EXPECT_FALSE(rig.input->FirstMoveMade());
    EXPECT_TRUE(rig.input->History().empty());
    EXPECT_TRUE(rig.input->GetSolutionSteps().empty());
    EXPECT_FALSE(rig.input->ChosenOperator());
    EXPECT_EQ(rig.Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
