/*
 * Builds the band that shows a mode's limit, along with the moves button and the streak badge.
 * BuildModeStrip makes the move counter and the countdown before their displays, because each
 * display stores a pointer to the behaviour it shows. Both displays are placed on the same centre
 * of the strip, and each goes to a layout updater that the board's entity keeps under its game
 * mode. Colours come from a behaviour on each display, which is given three stage colours and the
 * parts to paint.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiTree.h"
#include "play/CalenderElementBehaviour.h"
#include "play/CountdownBehaviour.h"
#include "play/CountdownElementBehaviour.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/ModeLayoutUpdater_Move.h"
#include "play/ModeLayoutUpdater_Timer.h"
#include "play/MoveBudgetUndoFlashBehaviour.h"
#include "play/MoveCounterBehaviour.h"
#include "play/MoveCounterElementBehaviour.h"
#include "play/MovesButtonBehaviour.h"
#include "play/MultiDigitCalenderElementBehaviour.h"
#include "play/RestrictionIndicatorColorUpdateBehaviour.h"
#include "progress/streaks/CurrentStreakElementBehaviour.h"

namespace App::LevelScreenParts {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::Color;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::TextAlign;
using Platform::Vector2;

// A digit is 72 wide, so this leaves 8 between neighbours. The counter element gets the same value
// as its digit pitch, so placement and centring stay in step.
constexpr float kFlipPitch = 80.0f;  // from one flip digit to the next

// Coloured by the mode's stage colours, so painted once here.
Kit::TextLook StageText(float size) {
    // Left is the default for captions and seconds; the flip digits change it to centre.
    return {.size = size, .bold = true, .align = TextAlign::Left, .themed = false};
}

// Resolves the tokens against the light palette at once, so the result holds plain colours that do
// not follow a later theme change. The colours keep the order in which the tokens are given.
std::vector<Color> Stages(std::initializer_list<PaletteToken> tokens) {
    std::vector<Color> colors;
    for (PaletteToken token : tokens) colors.push_back(Palette::Get(token, ThemeMode::Light));
    return colors;
}

// One split-flap digit: two halves showing the two halves of the number, and
// the two flaps that fold about the line between them.
CalenderElementBehaviour* BuildFlipDigit(GameObject& parent, int index, Vector2 position,
                                         std::vector<Platform::Ref<Platform::Graphic>>& texts) {
    constexpr Vector2 kSize{72.0f, 96.0f};
    constexpr float kHalf = kSize.y / 2.0f;
    constexpr float kRadius = 14.0f;
    GameObject* digitObject =
        Kit::Placed(parent, "FlipDigit" + std::to_string(index), {1.0f, 0.5f}, position, kSize);
    auto* digit = digitObject->AddComponent<CalenderElementBehaviour>();
    struct Half {
        Platform::Image* frame;
        Platform::Text* text;
    };
    // Makes one clipped half holding a full-height number. With kHalf at 48, an upper half ends at
    // y 48 and a lower one starts at 50, leaving a gap of 2 for the fold. The number is shifted by
    // 1 towards that gap from either side, so both copies centre on y 49 and read as one digit.
    auto makeHalf = [&](const char* name, bool upper, bool flap) {
        // The pivot sits on the fold line, so a flap folds towards it.
        GameObject* go = Kit::Placed(*digitObject, name, {0.5f, 0.0f}, {0.0f, upper ? kHalf : kHalf + 2.0f},
                                     {kSize.x, kHalf - 2.0f}, {0.5f, upper ? 1.0f : 0.0f});
        // The number is 96 high and its half only 46: without the mask both halves would show the
        // whole of it.
        go->AddComponent<Platform::RectMask>();
        auto* frame =
            Kit::AddImage(*go,
                          Sprite::RoundedRect(upper ? Platform::CornerRadii(kRadius, kRadius, 0, 0)
                                                    : Platform::CornerRadii(0, 0, kRadius, kRadius)),
                          PaletteToken::SurfaceSunken);
        GameObject* textObject =
            Kit::Placed(*go, "Digit", {0.5f, upper ? 1.0f : 0.0f}, {0.0f, upper ? 1.0f : -1.0f}, kSize);
        Kit::TextLook look = StageText(76.0f);
        look.align = TextAlign::Center;
        auto* text = Kit::Label(*textObject, "0", look);
        // The flaps' texts are collected too, so a folding flap can take the same stage colour as
        // the halves behind it.
        texts.emplace_back(text);
        // At rest only the two plain halves show.
        if (flap) go->SetActive(false);
        return Half{frame, text};
    };
    const Half upper = makeHalf("Upper", true, false);
    const Half lower = makeHalf("Lower", false, false);
    const Half upperFlap = makeHalf("UpperFlap", true, true);
    const Half lowerFlap = makeHalf("LowerFlap", false, true);
    // The secondary fields take the flaps, the others the resting halves; of the resting lower
    // half only the text is handed over.
    digit->_upperFrame = upper.frame;
    digit->_upperText = upper.text;
    digit->_belowText = lower.text;
    digit->_upperFrameSecondary = upperFlap.frame;
    digit->_upperTextSecondary = upperFlap.text;
    digit->_belowFrameSecondary = lowerFlap.frame;
    digit->_belowTextSecondary = lowerFlap.text;
    return digit;
}

// A "!" badge in the danger colour, shown by the stage colours near the end.
GameObject* WarningMark(GameObject& display, float x, RestrictionIndicatorColorUpdateBehaviour& colours) {
    constexpr float kMarkSize = 48.0f;
    GameObject* mark = Kit::Placed(display, "WarningMark", {0.0f, 0.5f}, {x, 0.0f}, {kMarkSize, kMarkSize});
    Kit::AddImage(*mark, Sprite::Circle(), PaletteToken::Danger);
    Kit::Label(*mark, "!", Kit::Strong(36.0f, PaletteToken::InkOnAccent));
    mark->SetActive(false);
    colours._warningMarks.emplace_back(mark);
    return mark;
}

// "12 MOVES": the digits grow to the left of a fixed point, the caption reads after them.
GameObject* BuildMovesDisplay(GameObject& strip, MoveCounterBehaviour& moveCounter) {
    GameObject* display = Kit::Placed(strip, "MovesDisplay", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 100.0f});
    // The pivot is on the right edge, at x 210, so that edge stays put whatever the digits do; the
    // caption starts 16 further on, at 226.
    GameObject* flip =
        Kit::Placed(*display, "MoveCounter", {0.0f, 0.5f}, {210.0f, 0.0f}, {170.0f, 100.0f}, {1.0f, 0.5f});
    Kit::TextLook captionLook = StageText(Layout::CaptionText);
    captionLook.ink = PaletteToken::Muted;
    Platform::Text* label = Kit::Label(
        *Kit::Placed(*display, "MovesLabel", {0.0f, 0.5f}, {226.0f, 0.0f}, {190.0f, 56.0f}, {0.0f, 0.5f}),
        "MOVES", captionLook);
    auto* flipCounter = flip->AddComponent<MultiDigitCalenderElementBehaviour>();
    auto* colours = display->AddComponent<MovesColorUpdateBehaviour>();
    std::vector<Platform::Ref<Platform::Graphic>> flipTexts;
    // Index 0 is the rightmost digit: from the right edge at 210 its centre lies at 170, and that
    // of index 1 at 90.
    for (int i = 0; i < 2; ++i)
        flipCounter->_calenderElements.emplace_back(
            BuildFlipDigit(*flip, i, {-40.0f - kFlipPitch * static_cast<float>(i), 0.0f}, flipTexts));
    auto* element = display->AddComponent<MoveCounterElementBehaviour>();
    element->_moveCounter = &moveCounter;
    element->_calenderElement = flipCounter;
    // One digit and the caption ("7 MOVES") span 138 to about 380 of the 420
    // wide display: 50 to the left centres them.
    element->_centeredGroup = display;
    element->_oneDigitX = -50.0f;
    element->_digitPitch = kFlipPitch;
    element->_caption = label;
    colours->_movesCounterBehaviour = &moveCounter;
    colours->_colors =
        Stages({PaletteToken::AccentMoves, PaletteToken::AccentCountdown, PaletteToken::Danger});
    // The caption is entered as a primary image and the digits as texts, so the two colour lists
    // are kept equal to give them matching stages.
    colours->_textColors = colours->_colors;
    colours->_primaryImages.emplace_back(label);
    colours->_texts = flipTexts;
    // Centred at 418 and 48 wide, the mark spans 394 to 442: clear of a caption ending near 380,
    // but reaching 22 past the display's right edge.
    WarningMark(*display, 418.0f, *colours);
    return display;
}

// A timer icon and the whole seconds left.
GameObject* BuildCountdownDisplay(GameObject& strip, CountdownBehaviour& countdown) {
    GameObject* display =
        Kit::Placed(strip, "CountdownDisplay", {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 100.0f});
    // Icon, gap and two digits span about 176: centred in the 320 wide display.
    auto* timerImage = Kit::Placed(*display, "TimerIcon", {0.0f, 0.5f}, {106.0f, 0.0f}, {68.0f, 68.0f})
                           ->AddComponent<Platform::Image>(Sprite::FromIcon(IconId::Timer));
    timerImage->SetRaycastTarget(false);
    // The icon ends at 140 and the text starts at 162. Being left aligned in a box that runs to
    // 312, a longer number grows to the right and the icon stays where it is.
    Platform::Text* seconds = Kit::Label(
        *Kit::Placed(*display, "CountdownText", {0.0f, 0.5f}, {162.0f, 0.0f}, {150.0f, 84.0f}, {0.0f, 0.5f}),
        "0", StageText(68.0f));
    auto* element = display->AddComponent<CountdownElementBehaviour>();
    element->_countdownBehaviour = &countdown;
    element->_texts.emplace_back(seconds);
    auto* colours = display->AddComponent<CountdownColorUpdateBehaviour>();
    colours->_countdownBehaviour = &countdown;
    colours->_colors = Stages({PaletteToken::AccentCountdown, PaletteToken::Gold, PaletteToken::Danger});
    colours->_textColors = colours->_colors;
    colours->_primaryImages.emplace_back(timerImage);
    colours->_texts.emplace_back(seconds);
    // Spans 12 to 60, just left of the icon, which starts at 72.
    WarningMark(*display, 36.0f, *colours);
    return display;
}

constexpr float kStreakBadgeX = -140.0f;
constexpr Vector2 kStreakBadgeSize{188.0f, 76.0f};
constexpr float kMovesButtonSize = 88.0f;

void BuildStreakBadge(GameObject& strip, const Board& board) {
    GameObject* badge =
        Kit::Placed(strip, "StreakBadge", {1.0f, 0.5f}, {kStreakBadgeX, 0.0f}, kStreakBadgeSize);
    Kit::CounterPillParts pill =
        Kit::CounterPill(*badge, "StreakPill", {0.5f, 0.5f}, {0.0f, 0.0f}, kStreakBadgeSize,
                         {.icon = IconId::Flame,
                          .iconInk = PaletteToken::AccentCountdown,
                          .iconName = "Flame",
                          .textName = "StreakCount",
                          .textSize = 42.0f,
                          .fill = PaletteToken::SurfaceSunken});
    // The behaviour sits on the badge and gets the pill inside it as its container, so hiding the
    // container does not switch off the object the behaviour lives on.
    auto* streak = badge->AddComponent<CurrentStreakElementBehaviour>();
    streak->_level = board.Entity;
    streak->_container = pill.Root;
    streak->_streakCountText = pill.Text;
}

// The list of the player's moves, just before the streak badge.
MovesButtonBehaviour* BuildMovesButton(GameObject& strip) {
    // Measured from the strip's right edge. The badge's left edge is at -140 - 94 = -234; one gap
    // and half the button's 88 further left puts the centre at -278 less the gap. Moving or
    // resizing the badge therefore moves the button with it.
    const float x = kStreakBadgeX - kStreakBadgeSize.x / 2.0f - Layout::Gap - kMovesButtonSize / 2.0f;
    Platform::Button* button =
        Kit::IconButton(strip, "MovesButton", IconId::Menu, {1.0f, 0.5f}, {x, 0.0f}, kMovesButtonSize);
    auto* moves = button->gameObject().AddComponent<MovesButtonBehaviour>();
    moves->_button = button;
    return moves;
}

}  // namespace

// The board must be built first: its entity is written to here, and its entity and input are
// stored in the behaviours.
ModeStrip BuildModeStrip(GameObject& root, const Board& board) {
    ModeStrip parts;
    GameObject* strip = parts.Strip = Kit::Child(root, "ModeStrip");
    Platform::UiLayout::TopBand(strip->transform(), Layout::ModeStripTop, Layout::ModeStripHeight);

    // The counter, like the clock below, hangs under the root and not under the strip, so placing
    // or hiding the strip does not touch it.
    parts.MoveCounter = Kit::Child(root, "MoveBudget")->AddComponent<MoveCounterBehaviour>();
    parts.MoveCounter->_level = board.Entity;
    parts.MoveCounter->_levelInput = board.Input;
    GameObject* movesDisplay = BuildMovesDisplay(*strip, *parts.MoveCounter);
    auto* undoFlash = movesDisplay->AddComponent<MoveBudgetUndoFlashBehaviour>();
    undoFlash->_levelInput = board.Input;
    undoFlash->_moveCounter = parts.MoveCounter;

    parts.Countdown = Kit::Child(root, "Clock")->AddComponent<CountdownBehaviour>();
    parts.Countdown->_level = board.Entity;
    GameObject* countdownDisplay = BuildCountdownDisplay(*strip, *parts.Countdown);

    // The updaters sit on the root, not on the displays they hold, so they stay active while a
    // display is switched off.
    auto* movesLayout = root.AddComponent<ModeLayoutUpdater_Move>();
    movesLayout->_moveCounterElement = movesDisplay;
    movesLayout->_moveCounter = parts.MoveCounter;
    auto* timerLayout = root.AddComponent<ModeLayoutUpdater_Timer>();
    timerLayout->_countdownElement = countdownDisplay;
    timerLayout->_countdownBehaviour = parts.Countdown;
    // Only these two modes get an updater here, each tied to its own display and behaviour. A
    // further mode with a limit to show needs its own entry.
    board.Entity->_modeLayoutUpdaters[GameMode::Moves] = movesLayout;
    board.Entity->_modeLayoutUpdaters[GameMode::Countdown] = timerLayout;

    parts.Moves = BuildMovesButton(*strip);
    BuildStreakBadge(*strip, board);
    return parts;
}

}  // namespace App::LevelScreenParts
