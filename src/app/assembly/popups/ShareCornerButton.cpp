#include "app/assembly/popups/ShareCornerButton.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "presentation/themes/LayoutTokens.h"
#include "rewards/ShareResultButton.h"

namespace App {

Game::Behaviours::ShareResultButton* BuildShareCornerButton(Platform::GameObject& card) {
    // As tall as a thumb needs.
    constexpr Platform::Vector2 kSize{220.0f, Game::Presentation::Layout::MinTouchTarget};
    constexpr float kInset = 40.0f;
    Platform::GameObject* object = Kit::Placed(card, "ShareButton", {1.0f, 0.0f},
                                               {-kInset - kSize.x / 2.0f, kInset + kSize.y / 2.0f}, kSize);
    // At a radius of half this height the canvas drew only the rim; 40 keeps the pill look.
    Platform::Button* button = Kit::MakeButton(*object, Platform::Sprite::RoundedRect(40.0f),
                                               Game::Presentation::PaletteToken::SurfaceSunken);
    Kit::Label(*Kit::Filled(*object, "Caption"), "Share", Kit::Strong(40.0f));
    auto* share = object->AddComponent<Game::Behaviours::ShareResultButton>();
    share->_button = button;
    return share;
}

}  // namespace App
