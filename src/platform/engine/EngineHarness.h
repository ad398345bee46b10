#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Platform {

// A headless engine on a manual clock for tests and tools: construct one per test; it tears the
// engine (and every scene) down on destruction.
//   EngineHarness h;  auto* go = GameObject::Create("Board");  h.Frames(2);  h.Advance(1.5);
class EngineHarness {
public:
    EngineHarness() = default;
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    void Frames(int count = 1) { engine.RunFrames(count, frameSeconds); }   // count frames of frameSeconds
    void Advance(double seconds) { engine.RunFor(seconds, frameSeconds); }  // frames until seconds passed

    ManualClock clock;
    Engine engine{&clock};
    double frameSeconds = 1.0 / 60.0;
};

}  // namespace Platform
