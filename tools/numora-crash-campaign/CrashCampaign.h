#pragma once

#include <iosfwd>

#include "numora-crash-campaign/CampaignOptions.h"

namespace Campaign {

// The campaign: start the player on the data directory, let it play for a
// random while, stop it, read what the store has committed, kill it, check
// what the next opener finds, and again. Progress and findings go to `out`.
class CrashCampaign {
public:
    explicit CrashCampaign(CampaignOptions options);
    // 0 when every kill left every committed record and a sound store, and
    // the player never ended by itself; 1 otherwise.
    int Run(std::ostream& out);

private:
    CampaignOptions _options;
};

}  // namespace Campaign
