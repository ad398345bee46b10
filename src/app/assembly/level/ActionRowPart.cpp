#include <utility>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/RollbackButtonBehaviour.h"
#include "play/SubmitButtonBehaviour.h"

namespace App::LevelScreenParts {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;

constexpr float kActionCentre = 1684.0f;
constexpr float kUndoSize = 160.0f;
constexpr float kUndoX = -378.0f;  // under the first operator
constexpr Vector2 kSubmitSize{640.0f, 150.0f};
constexpr float kSubmitX = 118.0f;

// One of the submit button's two looks, hidden until the button shows it.
std::pair<GameObject*, Platform::Image*> SubmitLook(GameObject& button, const char* name, PaletteToken fill,
                                                    PaletteToken ink) {
    GameObject* look = Kit::Filled(button, name);
    Platform::Image* face = Kit::Surface(*look, fill, kSubmitSize.y / 2.0f);
    Kit::Label(*Kit::Filled(*look, "Label", 40.0f, 20.0f, 40.0f, 20.0f), "SUBMIT",
               Kit::Strong(Layout::ButtonText, ink));
    look->SetActive(false);
    return {look, face};
}

}  // namespace

ActionRow BuildActionRow(GameObject& root, const Board& board, const BuildContext& context) {
    ActionRow parts;
    GameObject* undoObject =
        Kit::Placed(root, "UndoButton", {0.5f, 0.0f}, {kUndoX, kActionCentre}, {kUndoSize, kUndoSize});
    Kit::AddImage(*undoObject, Sprite::Circle(), PaletteToken::SurfaceSunken, true);
    Kit::Icon(*undoObject, "Icon", IconId::Undo, {0.5f, 0.5f}, {0.0f, 0.0f}, 76.0f, PaletteToken::Ink);
    parts.Undo = undoObject->AddComponent<RollbackButtonBehaviour>();
    parts.Undo->_levelInput = board.Input;
    parts.Undo->_level = board.Entity;
    parts.Undo->_look = undoObject->AddComponent<Platform::CanvasGroup>();
    AddPressLook(*parts.Undo, context);

    GameObject* submitObject =
        Kit::Placed(root, "SubmitButton", {0.5f, 0.0f}, {kSubmitX, kActionCentre}, kSubmitSize);
    // The button's own face is clear: one of the two looks below shows through.
    auto* hit = submitObject->AddComponent<Platform::Image>(Sprite::RoundedRect(kSubmitSize.y / 2.0f));
    hit->SetPreserveAspect(false);
    hit->SetColor(Platform::Color::Clear());
    parts.SubmitButton = submitObject->AddComponent<Platform::Button>();
    parts.SubmitButton->SetTargetGraphic(hit);
    auto [inactiveLook, inactiveFace] =
        SubmitLook(*submitObject, "SubmitInactive", PaletteToken::SurfaceSunken, PaletteToken::Muted);
    auto [activeLook, activeFace] =
        SubmitLook(*submitObject, "SubmitActive", PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
    (void)inactiveFace;
    parts.SubmitAccent = activeFace;

    parts.Submit = submitObject->AddComponent<SubmitButtonBehaviour>();
    parts.Submit->_offsets = context.StarThresholds;
    parts.Submit->_level = board.Entity;
    parts.Submit->_levelInput = board.Input;
    parts.Submit->_button = parts.SubmitButton;
    parts.Submit->_deactiveButton = inactiveLook;
    parts.Submit->_activeButton = activeLook;
    return parts;
}

}  // namespace App::LevelScreenParts
