#pragma once

namespace Korvanta::AnalyticsHelper {

// Makes the analytics services stamp events with the game's UTC clock (the
// player record's, which NUMORA_NOW sets) rather than the host's. Each
// analytics controller calls it as it starts; once is enough.
void UseGameClockForEvents();

}  // namespace Korvanta::AnalyticsHelper
