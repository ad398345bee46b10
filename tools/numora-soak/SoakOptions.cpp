/*
 * Turns the command line into a SoakOptions, or into an error message for the first argument it
 * cannot accept. ParseSoakOptions walks the arguments in pairs of option and value, passes numbers
 * through ParseNumber and checks their ranges itself. Nothing is printed and nothing exits here:
 * the caller reads the result and fetches the help text from SoakUsage.
 */
#include "numora-soak/SoakOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Soak {
namespace {

// The ranges and moment names in this text are written out by hand and repeat the checks in
// ParseSoakOptions, so a change to one needs the same change in the other.
constexpr const char* kUsage =
    "usage: numora-soak [--data-dir DIR] [--levels N] [--seed N] [--fixed-step S]\n"
    "                   [--report-every N] [--stall-seconds S] [--avoid NAME]...\n"
    "                   [--trace FILE] [--stop-at MOMENT]\n"
    "Plays the game headless in this process, as a random but valid player: taps\n"
    "on what the live UI offers, moves towards the target with stray moves, undos\n"
    "and submits, every popup answered, all three modes. Prints the resident memory\n"
    "every --report-every levels (1000) and a summary at the end.\n"
    "  --data-dir DIR      the game's data directory (default: a fresh one, removed\n"
    "                      after a run that passed)\n"
    "  --levels N          levels to pass, 0 to 10000000 (10000); 0 plays until stopped\n"
    "  --seed N            the player's choices (1)\n"
    "  --fixed-step S      game seconds per frame, 0.0001 to 1 (1/60)\n"
    "  --report-every N    levels between memory lines, 1 up (1000)\n"
    "  --stall-seconds S   game seconds without a level passed before the run fails\n"
    "                      (1800)\n"
    "  --avoid NAME        an object the player never taps (NAME* for every name\n"
    "                      that starts so), to step around a known fault; repeatable\n"
    "  --trace FILE        writes every action of the player to FILE, with its frame\n"
    "  --stop-at MOMENT    heads for MOMENT (skip-result: the result of a level the\n"
    "                      Skip finished; streak-gift: a streak gift set up) and\n"
    "                      stops itself there (SIGSTOP), for a crash test to kill\n"
    "NUMORA_NOW starts the game's UTC clock as it does for the game.\n"
    "Exit status: 0 when every level was played, 1 when the game stalled or could\n"
    "not start, 2 for a bad command line.\n";

// The whole text has to be the number: "12x", " 12" and "+12" give nothing, as do an empty text
// and a value too large for T. With an unsigned T, "-1" is refused as well instead of wrapping
// round. For double, from_chars also reads "inf" and "nan", which is why the callers test
// isfinite.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

const char* SoakUsage() {
    return kUsage;
}

// An option given twice keeps its last value, except --avoid, which adds to the list. On an error
// the options read so far remain in the result, so the error has to be looked at first.
SoakOptionsResult ParseSoakOptions(const std::vector<std::string>& args) {
    SoakOptionsResult result;
    SoakOptions& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a bad argument behind it is still an error.
            o.help = true;
            continue;
        }
        // Checked before the value is fetched, so that an unknown option at the end is reported as
        // unknown and not as lacking a value. Every name listed here takes a value.
        const bool known = arg == "--data-dir" || arg == "--levels" || arg == "--seed" ||
                           arg == "--fixed-step" || arg == "--report-every" || arg == "--stall-seconds" ||
                           arg == "--trace" || arg == "--avoid" || arg == "--stop-at";
        if (!known) return fail("unknown option \"" + arg + "\"");
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        // Takes the next argument whatever it looks like: "--trace --seed" writes to a file named
        // "--seed".
        const std::string& value = args[++i];
        if (arg == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a directory");
            o.dataDir = value;
        } else if (arg == "--avoid") {
            if (value.empty()) return fail("--avoid needs a name");
            o.avoided.push_back(value);
        } else if (arg == "--stop-at") {
            if (value != "skip-result" && value != "streak-gift")
                return fail("--stop-at takes skip-result or streak-gift, not \"" + value + "\"");
            o.stopAt = value;
        } else if (arg == "--trace") {
            if (value.empty()) return fail("--trace needs a file");
            o.trace = value;
        } else if (arg == "--levels") {
            const auto n = ParseNumber<long>(value);
            if (!n || *n < 0 || *n > 10000000)
                return fail("--levels takes 0 to 10000000, not \"" + value + "\"");
            o.levels = *n;
        } else if (arg == "--seed") {
            const auto n = ParseNumber<std::uint64_t>(value);
            // No range test is needed: the type bounds the seed, and ParseNumber refuses what does
            // not fit 64 bits.
            if (!n) return fail("--seed takes a number from 0 up, not \"" + value + "\"");
            o.seed = *n;
        } else if (arg == "--fixed-step") {
            const auto s = ParseNumber<double>(value);
            // NaN compares false with both bounds and would get through without isfinite.
            if (!s || !std::isfinite(*s) || *s < 0.0001 || *s > 1.0)
                return fail("--fixed-step takes 0.0001 to 1, not \"" + value + "\"");
            o.fixedStep = *s;
        } else if (arg == "--report-every") {
            const auto n = ParseNumber<long>(value);
            if (!n || *n < 1) return fail("--report-every takes a number from 1 up, not \"" + value + "\"");
            o.reportEvery = *n;
        } else {
            // What remains is --stall-seconds. An option added to the list of known names needs
            // its own branch above, or its value would land here. Infinity is above zero, so
            // isfinite is what keeps it out.
            const auto s = ParseNumber<double>(value);
            if (!s || !std::isfinite(*s) || *s <= 0.0)
                return fail("--stall-seconds takes a positive number, not \"" + value + "\"");
            o.stallSeconds = *s;
        }
    }
    return result;
}

}  // namespace Soak
