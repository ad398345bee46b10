#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/Event.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"

namespace NumoraTest {

// A headless engine on a manual clock that also drives the tweens, over a
// fresh in-memory preference store. Time scale and tweens are reset after.
class PresentationTest : public ::testing::Test {
protected:
    PresentationTest() {
        tweenHook = harness.engine.AddPhaseHook(Platform::FramePhase::Tweens, [] {
            Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
        });
    }
    ~PresentationTest() override {
        Platform::Time::SetTimeScale(1.0f);
        Platform::TweenManager::KillAll();
        Platform::TweenManager::Update(0.0f, 0.0f);
    }

    void Frames(int count = 1) { harness.Frames(count); }
    void Advance(double seconds) { harness.Advance(seconds); }

    Platform::ScopedPlayerPrefs prefs;
    Platform::EngineHarness harness;
    Platform::ScopedConnection tweenHook;
};

// Sets (or clears) an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~ScopedEnv() { Set(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace NumoraTest
