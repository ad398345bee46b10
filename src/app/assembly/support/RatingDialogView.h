#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class RatingDialogBehaviour;
}

namespace App {

struct BuildContext;

// "RatingDialog": the in-app review on the desktop. Five unlit stars,
// RatingStar1..RatingStar5, and RatingNotNowButton (also Escape); any of
// them ends the review, which logs the answer, and shrinks the dialog away;
// a star brings "RatingThanks" with the stars given for a moment.
// Opened only by the review flow (the wiring gives it to the rating state).
struct RatingDialogView {
    Platform::Ref<Platform::GameObject> Root;  // "RatingDialog"
    Platform::Ref<Game::Behaviours::RatingDialogBehaviour> Dialog;

    static RatingDialogView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
