/*
 * Builds the card with the number to reach and, below it, a preview row of four stars, both placed
 * down from the top of the target area. The number and the stars read from the board's entity, and
 * the stars are also given its input, so the board has to exist first. The rim is handed back for
 * recolouring.
 */
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/TargetDigitElementBehaviour.h"
#include "progress/stars/CurrentStarsElementBehaviour.h"

namespace App::LevelScreenParts {

namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Sprite;
using Platform::Vector2;

// From the top of the target area.
constexpr float kTargetTop = 20.0f;
constexpr Vector2 kTargetSize{936.0f, 300.0f};
constexpr float kCardRadius = 64.0f;
// The card spans 20 to 320 and the star row, 88 high, 336 to 424, which leaves 16 between them.
constexpr float kStarsCentre = 380.0f;
constexpr float kStarSize = 72.0f;
// Four stars span 3 * 96 + 72 = 360, inside the row's width of 440.
constexpr float kStarPitch = kStarSize + 24.0f;

void BuildStarPreview(GameObject& root, const Board& board, const BuildContext& context) {
    GameObject* row = Kit::Placed(root, "StarPreview", {0.5f, 0.0f}, {0.0f, kStarsCentre}, {440.0f, 88.0f});
    auto* stars = row->AddComponent<CurrentStarsElementBehaviour>();
    for (Platform::Image* star : Kit::StarRow(*row, 4, kStarSize, kStarPitch))
        stars->_stars.emplace_back(star);
    Kit::LightStars(*stars, kStarSize);
    stars->_offsets = context.StarThresholds;
    stars->_level = board.Entity;
    stars->_levelInput = board.Input;
}

}  // namespace

TargetCard BuildTargetCard(GameObject& root, const Board& board, const BuildContext& context) {
    TargetCard parts;
    GameObject* card =
        Kit::Placed(root, "TargetCard", {0.5f, 0.0f}, {0.0f, kTargetTop}, kTargetSize, {0.5f, 0.0f});
    Kit::Surface(*card, PaletteToken::Surface, kCardRadius);
    // The rim carries the mode's accent, set by the screen's accent component.
    auto* rim = Kit::Filled(*card, "TargetRim")
                    ->AddComponent<Platform::Image>(Sprite::RoundedRectOutline(kCardRadius, 8.0f));
    // The outline has to stretch over the whole 936 by 300 card, so it must not keep its own
    // proportions.
    rim->SetPreserveAspect(false);
    rim->SetRaycastTarget(false);
    // A starting colour only, so that the rim is painted before a mode's accent is set.
    rim->SetColor(Palette::Get(PaletteToken::AccentClassic, ThemeMode::Light));
    parts.Rim = rim;
    Kit::Label(*Kit::Placed(*card, "TargetCaption", {0.5f, 0.0f}, {0.0f, 62.0f}, {600.0f, 56.0f}), "TARGET",
               Kit::Caption());
    GameObject* targetObject =
        Kit::Placed(*card, "TargetText", {0.5f, 0.0f}, {0.0f, 180.0f}, {860.0f, 180.0f});
    auto* target = targetObject->AddComponent<TargetDigitElementBehaviour>();
    target->_level = board.Entity;
    target->_text = Kit::Label(*targetObject, "", {.size = 168.0f, .bold = true, .fitFloor = 0.4f});
    BuildStarPreview(root, board, context);
    return parts;
}

}  // namespace App::LevelScreenParts
