/*
 * Turns the command line into a CampaignOptions in one pass from left to right, stopping at the
 * first mistake. Flags stand alone, while other options take the argument after them, which is
 * converted and checked against its range before it is stored. The outcome is one result that
 * carries both the options and an error text, so a caller has to look at the error before using
 * the options. The one rule that joins two options is checked after the pass.
 */
#include "numora-crash-campaign/CampaignOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Campaign {
namespace {

// The defaults in brackets are text only: the parser starts from what CampaignOptions is
// constructed with. The ranges are likewise repeated in the parser, so a change to either has to
// be made in both places.
constexpr const char* kUsage =
    "usage: numora-crash-campaign [--kills N] [--seed N] [--dir DIR] [--player PATH]\n"
    "                             [--shortest-ms N] [--longest-ms N] [--fixed-step S]\n"
    "                             [--avoid NAME]... [--moment-wait-ms N] [--second-copy]\n"
    "Plays the game headless on one data directory (numora-soak's random player),\n"
    "kills it with SIGKILL after a random while, and checks the store after every\n"
    "kill: SQLite's integrity check passes, every row has a type the store writes\n"
    "and keeps the type its key first had, and every row committed before the kill\n"
    "is still there as it was. Then starts the game again on the same directory.\n"
    "  --kills N         kills to make, 1 to 100000 (500)\n"
    "  --seed N          the delays and the player's choices (1)\n"
    "  --dir DIR         the campaign's directory: data/ is the game's (default: a\n"
    "                    fresh one, removed after a clean campaign)\n"
    "  --player PATH     the player program (numora-soak beside this program)\n"
    "  --shortest-ms N   shortest play before a kill, in ms (20)\n"
    "  --longest-ms N    longest play before a kill, in ms (1500)\n"
    "  --fixed-step S    game seconds per frame, 0.0001 to 1 (1/60)\n"
    "  --avoid NAME      passed on to the player: an object it never taps\n"
    "  --moment-wait-ms N  every tenth run (from the first) heads for the result of\n"
    "                    a level a Skip finished (when the record holds a Skip or\n"
    "                    the coins for one), every tenth (from the seventh) for\n"
    "                    a streak gift, and is killed there (waiting at most N ms,\n"
    "                    20000; 0: never); the next start must then give back the\n"
    "                    Skip or pay the gift\n"
    "  --second-copy     each run also starts a second player on the same data\n"
    "                    directory at a random moment: exactly one of the two plays,\n"
    "                    the other ends with status 1 saying the directory is in use\n"
    "Every kill also checks the record is one a player could reach: no stars\n"
    "ahead of a mode's frontier, star totals that are the sum of the records, no\n"
    "streak longer than the perfect levels it counts, no negative balance.\n"
    "Exit status: 0 when no record was lost or damaged and the game never ended by\n"
    "itself, 1 otherwise, 2 for a bad command line.\n";

// Accepts a text only when all of it is the number: "12x" stops at the x and is refused, as are an
// empty text, a leading space or plus sign, and a value too large for T. With an unsigned T, "-1"
// is refused too and does not wrap round.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

const char* CampaignUsage() {
    return kUsage;
}

CampaignOptionsResult ParseCampaignOptions(const std::vector<std::string>& args) {
    CampaignOptionsResult result;
    CampaignOptions& o = result.options;
    // Returns a copy of the result with the message set, so options read before the mistake are
    // still in it.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    // Both bounds are allowed. On failure the error is already in result and out keeps its value,
    // so callers just return result.
    auto intIn = [&](const std::string& name, const std::string& value, int low, int high, int& out) {
        const auto n = ParseNumber<int>(value);
        if (!n || *n < low || *n > high) {
            result.error = name + " takes " + std::to_string(low) + " to " + std::to_string(high) +
                           ", not \"" + value + "\"";
            return false;
        }
        out = *n;
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help does not end the pass, so a mistake further on is still reported, and a result
            // can hold both help and an error.
            o.help = true;
            continue;
        }
        if (arg == "--second-copy") {
            o.secondCopy = true;
            continue;
        }
        // Checked before the value is looked for, so an unknown name at the end of the line is
        // called unknown and not short of a value. A new option that takes a value needs its name
        // here as well as a branch below.
        const bool known = arg == "--kills" || arg == "--seed" || arg == "--dir" || arg == "--player" ||
                           arg == "--shortest-ms" || arg == "--longest-ms" || arg == "--fixed-step" ||
                           arg == "--avoid" || arg == "--moment-wait-ms";
        if (!known) return fail("unknown option \"" + arg + "\"");
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        // Moves past the value, so it is not read as an option even when it begins with dashes:
        // "--avoid --help" avoids an object called "--help".
        const std::string& value = args[++i];
        if (arg == "--kills") {
            if (!intIn(arg, value, 1, 100000, o.kills)) return result;
        } else if (arg == "--seed") {
            // Read as 64 bits without a sign, so the whole range is open to seeds and only the
            // form of the number can be wrong.
            const auto n = ParseNumber<std::uint64_t>(value);
            if (!n) return fail("--seed takes a number from 0 up, not \"" + value + "\"");
            o.seed = *n;
        } else if (arg == "--dir" || arg == "--player") {
            if (value.empty()) return fail(arg + " needs a path");
            (arg == "--dir" ? o.dir : o.player) = value;
        } else if (arg == "--avoid") {
            if (value.empty()) return fail("--avoid needs a name");
            // Gathers a name at each use, where the other options that take a value keep the last
            // one given.
            o.avoided.push_back(value);
        } else if (arg == "--shortest-ms") {
            if (!intIn(arg, value, 0, 600000, o.shortestMs)) return result;
        } else if (arg == "--moment-wait-ms") {
            if (!intIn(arg, value, 0, 600000, o.momentWaitMs)) return result;
        } else if (arg == "--longest-ms") {
            // Starts at 1 where the shortest play may be 0.
            if (!intIn(arg, value, 1, 600000, o.longestMs)) return result;
        } else {
            // Only --fixed-step is left by now, because the list of known names lets nothing else
            // through. A name added there without its own branch would be read as a step.
            const auto s = ParseNumber<double>(value);
            // from_chars also reads "nan", which neither comparison would catch, so isfinite has
            // to. The "1/60" of the usage text is not accepted as a value, since reading stops at
            // the slash.
            if (!s || !std::isfinite(*s) || *s < 0.0001 || *s > 1.0)
                return fail("--fixed-step takes 0.0001 to 1, not \"" + value + "\"");
            o.fixedStep = *s;
        }
    }
    // Waits until the end because the two may come in either order or one may be left at its
    // default: with a shortest play of 20, "--longest-ms 10" alone fails here. Equal values pass.
    if (o.shortestMs > o.longestMs) return fail("--shortest-ms is above --longest-ms");
    return result;
}

}  // namespace Campaign
