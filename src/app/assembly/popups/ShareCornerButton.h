#pragma once

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {
class ShareResultButton;
}

namespace App {

// "ShareButton" in the top right corner of a result card, clear of its rows:
// shares the result of the level on the board (its _level and _toast are
// wired later).
Game::Behaviours::ShareResultButton* BuildShareCornerButton(Platform::GameObject& card);

}  // namespace App
