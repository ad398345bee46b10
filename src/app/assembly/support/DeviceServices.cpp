/*
 * Puts four outreach components on one new scene object and returns references to them, leaving
 * their links to the rest of the game to the wiring.
 */
#include "app/assembly/support/DeviceServices.h"

#include "outreach/InternetConnectionController.h"
#include "outreach/NotificationController.h"
#include "outreach/NotificationRequestBehaviour.h"
#include "outreach/RateUsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace App {

DeviceServices DeviceServices::Build(Platform::Scene& scene) {
    Platform::GameObject* services = scene.CreateObject("DeviceServices");
    // Each field is assigned below, so a service added to the struct also needs its AddComponent
    // line here, or callers receive a Ref that was never set.
    DeviceServices built;
    built.Connection = services->AddComponent<Essentials::Controllers::InternetConnectionController>();
    // Asked after the first level and after the intro, not at start-up.
    built.Notifications = services->AddComponent<Game::Controllers::NotificationController>();
    built.NotificationRequest = services->AddComponent<NotificationRequestBehaviour>();
    built.RateUs = services->AddComponent<Game::Controllers::RateUsController>();
    return built;
}

}  // namespace App
