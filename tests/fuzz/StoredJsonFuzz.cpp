// The stored JSON texts the game reads back: a hint state, a chapter's stars
// and the ad settings. Any text reads as a value or a refusal; what is read
// writes back to a text that reads the same.

#include <cstdlib>

#include "FuzzInput.h"
#include "config/AdSettings.h"
#include "platform/log/Log.h"
#include "progress/stars/ChapterStars.h"
#include "record/LevelHintState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every refusal logs a line; printing millions of them would be most of the run.
    static const bool quiet = (Platform::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text = Fuzz::Text(data, size);

    const auto hint = Game::Models::LevelHintState::FromJson(text);
    if (Game::Models::LevelHintState::FromJson(hint.ToJson()).ToJson() != hint.ToJson()) std::abort();

    if (auto stars = Game::Behaviours::ChapterStars::FromJson(std::string(text))) {
        stars->Bound();
        const auto again = Game::Behaviours::ChapterStars::FromJson(stars->ToJson());
        if (!again || !(*again == *stars)) std::abort();
    }

    std::string error;
    (void)Game::Models::AdSettings::Parse(text, &error);
    return 0;
}
