/*
 * Checks that pause, focus and quit notices from the engine reach the static events of
 * GameController in order and with their flags unchanged. All three listeners write to one list,
 * so a single comparison covers both order and values.
 */
#include "screens/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"

using Game::Controllers::GameController;

namespace {

TEST(GameController, ForwardsApplicationNotificationsUnchanged) {
    Platform::EngineHarness harness;
    GameController* controller = Platform::GameObject::Create("Game")->AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), controller);

    std::vector<std::string> seen;
    // The events are static and the callbacks capture a local list, so scoped connections must
    // drop them before that list goes away.
    Platform::ScopedConnection quit =
        GameController::ApplicationQuit.Subscribe([&] { seen.push_back("quit"); });
    Platform::ScopedConnection pause =
        GameController::ApplicationPause.Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    Platform::ScopedConnection focus =
        GameController::ApplicationFocus.Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });

    harness.engine.NotifyPause(true);
    harness.engine.NotifyPause(false);
    harness.engine.NotifyFocus(false);
    harness.engine.NotifyFocus(true);
    harness.engine.NotifyQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "blur", "focus", "quit"}));
}

}  // namespace
