/*
 * Turns the command line into options and hands them to the campaign. The exit status is 2 for a
 * command line not understood, 0 for help, and otherwise what Run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "numora-crash-campaign/CampaignOptions.h"
#include "numora-crash-campaign/CrashCampaign.h"

int main(int argc, char** argv) {
    const Campaign::CampaignOptionsResult parsed =
        Campaign::ParseCampaignOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "numora-crash-campaign: " << parsed.error << "\n" << Campaign::CampaignUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Campaign::CampaignUsage();
        return 0;
    }
    return Campaign::CrashCampaign(parsed.options).Run(std::cout);
}
