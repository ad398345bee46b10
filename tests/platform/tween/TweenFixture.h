#pragma once

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"

// Every test starts and ends with an empty manager.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() {
        Platform::TweenManager::KillAll();
        Platform::TweenManager::Update(0.0f, 0.0f);
    }
    // One frame with the same scaled and unscaled delta.
    static void Frame(float dt) { Platform::TweenManager::Update(dt, dt); }
    static void Frames(float dt, int count) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};
