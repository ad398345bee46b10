/*
 * Switches a popup between its exit and pass variants, setting the objects of both so nothing of
 * the previous variant stays visible, then activates it.
 */
#include "progress/streaks/StreakBreakPopup.h"

namespace Game::Behaviours {

namespace {

void Toggle(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void StreakBreakPopup::Show(bool exit) {
    Toggle(_exitMessageText, exit);
    Toggle(_exitButton, exit);
    Toggle(_passMessageText, !exit);
    Toggle(_continueButton, !exit);
    gameObject().SetActive(true);
}

}  // namespace Game::Behaviours
