#pragma once

#include "platform/engine/Ref.h"

class NotificationRequestBehaviour;

namespace Platform {
class Scene;
}

namespace Essentials::Controllers {
class InternetConnectionController;
}

namespace Game::Controllers {
class NotificationController;
class RateUsController;
}  // namespace Game::Controllers

namespace App {

// "DeviceServices": the app-wide services around the game that reach the
// device: the connection check (its loop starts at once, so the scheduler
// must be awake first), the notification request and its level trigger,
// and the rating question's state. Active from the scene's activation on.
struct DeviceServices {
    Platform::Ref<Essentials::Controllers::InternetConnectionController> Connection;
    Platform::Ref<Game::Controllers::NotificationController> Notifications;
    Platform::Ref<NotificationRequestBehaviour> NotificationRequest;  // its board comes from the wiring
    Platform::Ref<Game::Controllers::RateUsController> RateUs;        // its review comes from the wiring

    static DeviceServices Build(Platform::Scene& scene);
};

}  // namespace App
