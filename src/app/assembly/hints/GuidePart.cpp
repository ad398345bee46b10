#include <array>
#include <utility>
#include <vector>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "framework/behaviours/Entity.h"
#include "hints/HandIndicatorElement.h"
#include "hints/LevelExtension_Tutorial.h"
#include "hints/ProgressClickHandBehaviour.h"
#include "hints/ProgressClickTutorialBehaviour.h"
#include "platform/ui/Button.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/OperatorElement.h"
#include "rewards/HomeButtonBehaviour.h"
#include "screens/OpenPanelButton.h"

namespace App::LevelScreenParts {

namespace {

using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;

constexpr float kHandSize = 250.0f;
constexpr float kHaloScale = 1.14f;
// The fingertip's place in the hand's square, as the icon draws it.
constexpr Vector2 kFingertip{0.36f, 0.05f};
// From a tile's centre to the fingertip: below right of the number, upright;
// turned over, from above right or above left; turned sideways, beside it.
constexpr std::array kTilePoses{
    HandIndicatorElement::Pose{0.0f, {58.0f, 66.0f}}, HandIndicatorElement::Pose{180.0f, {58.0f, -66.0f}},
    HandIndicatorElement::Pose{180.0f, {-58.0f, -66.0f}}, HandIndicatorElement::Pose{90.0f, {-66.0f, 58.0f}},
    HandIndicatorElement::Pose{270.0f, {66.0f, -58.0f}}};
// From the map button's centre: below it, clear of the button's glyph.
constexpr Vector2 kButtonOffset{0.0f, 34.0f};
// The guide's line sits in the middle of the mode strip, free in Classic,
// above the target and the board.
constexpr Vector2 kLineCentre{0.0f, 210.0f};
constexpr Vector2 kLineSize{540.0f, 84.0f};

// A large hand in ink over a halo of the surface colour, so it reads on a
// tile, on an accent and on the background alike. Its pivot is the fingertip.
HandIndicatorElement* BuildHand(GameObject& parent, const std::string& name,
                                std::vector<HandIndicatorElement::Pose> poses) {
    GameObject* hand =
        Kit::Placed(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {kHandSize, kHandSize}, kFingertip);
    GameObject* halo = Kit::Placed(*hand, "Halo", {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {kHandSize * kHaloScale, kHandSize * kHaloScale});
    Kit::AddImage(*halo, Sprite::FromIcon(IconId::Hand), PaletteToken::Surface);
    Kit::AddImage(*Kit::Filled(*hand, "Glyph"), Sprite::FromIcon(IconId::Hand), PaletteToken::Ink);
    hand->SetActive(false);
    auto* indicator = hand->AddComponent<HandIndicatorElement>();
    indicator->_poses = std::move(poses);
    return indicator;
}

}  // namespace

Guide BuildGuide(GameObject& root, const Board& board, const TopBar& bar, const Shortcuts& shortcuts,
                 const ActionRow& actions) {
    Guide parts;
    // Whichever pose keeps the body off what comes next.
    parts.Hand = BuildHand(root, "TutorialHand", {kTilePoses.begin(), kTilePoses.end()});
    GameObject* line = Kit::Placed(root, "GuideLine", {0.5f, 0.0f}, kLineCentre, kLineSize);
    line->SetActive(false);
    Platform::Text* stepText = Kit::Label(*line, "", Kit::Strong(52.0f));
    auto* tutorial = Kit::Child(root, "Guide")->AddComponent<LevelExtension_Tutorial>();
    tutorial->_level = board.Entity;
    tutorial->_inputController = board.Input;
    for (const auto& slot : board.Entity->Operators())
        if (OperatorElement* op = slot.Get())
            tutorial->_operatorElements[std::string(OperationSign(op->Mode()))] = op;
    tutorial->_handIndicatorElement = parts.Hand;
    tutorial->_skipButton = actions.SkipEntity;
    tutorial->_hintButton = actions.HintEntity;
    // Quick enough that a player who taps on at once finds the hand there.
    tutorial->_moveIterationDelay = 0.4f;
    tutorial->_chaptersButton = shortcuts.Progress->_button;
    tutorial->_backButton = bar.Home->_button;
    tutorial->_submitButton = actions.SubmitButton;
    tutorial->_stepText = stepText;
    parts.Tutorial = tutorial;

    // Hidden until the level that invites to the map; its hand shows only
    // while what it points at is shown.
    GameObject* pointer = Kit::Filled(root, "ProgressPointer");
    pointer->SetActive(false);
    parts.ProgressHand = pointer->AddComponent<ProgressClickHandBehaviour>();
    parts.ProgressHand->_handIndicator = BuildHand(*pointer, "ProgressPointerHand", {{0.0f, kButtonOffset}});
    parts.ProgressTutorial =
        Kit::Child(root, "ProgressInvitation")->AddComponent<ProgressClickTutorialBehaviour>();
    parts.ProgressTutorial->_level = board.Entity;
    parts.ProgressTutorial->_tutorialContainer = pointer;
    return parts;
}

}  // namespace App::LevelScreenParts
