/*
 * Turns the argument list into an Options value or one error message. The arguments are read left
 * to right, an option that takes a value also uses up the argument after it, and a repeated option
 * overwrites its earlier value. The first fault ends the parse, while the one rule that involves
 * two options waits until all arguments are read. Help and version only set flags here; their
 * texts come from separate functions.
 */
#include "app/CommandLine.h"

#include "platform/device/DeviceInformation.h"

#include <charconv>
#include <cmath>

#include "levels/LevelCode.h"
#include "platform/remoteconfig/UrlFetcher.h"

namespace App {
namespace {

// Bounds that keep every run finite and every allocation sane.
constexpr long kMaxFrames = 10'000'000;
// The error messages for seconds, fixed step and window size spell these bounds out by hand, so
// change both together. Only the --frames message is built from its constant.
constexpr double kMaxSeconds = 24 * 3600.0;
constexpr double kMinFixedStep = 1e-4;
constexpr double kMaxFixedStep = 1.0;
constexpr int kMinWindowWidth = 120, kMinWindowHeight = 200, kMaxWindowSide = 4096;

// Succeeds only when the whole text is the number: from_chars stops at the first character it
// cannot use, so "60fps" yields 60 but leaves ptr short of end and fails. Empty text, leading
// spaces and a leading plus sign fail too. `out` may already be overwritten when this returns
// false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A finite number in [low, high]; NaN and infinities are not.
bool ParseInRange(const std::string& text, double low, double high, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= low && out <= high;
}

}  // namespace

std::string Usage() {
    return "usage: numora [--data-dir DIR] [--headless] [--frames N | --seconds S] [--fixed-step S]\n"
           "              [--script FILE] [--window WxH] [--frame-stats] [--no-vsync]\n"
           "              [--remote-config URL] [--level MODE-CHAPTER-LEVEL]\n"
           "              [--help] [--version]\n";
}

std::string VersionText() {
    return "numora " + Platform::DeviceInformation::BuiltVersion();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result as it stands, so options read before the fault stay filled in;
    // a non-empty error is what marks the failure.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The next argument; one that is itself an option ("--data-dir --headless") is a missing value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
            // Moves the loop's own index on, so the value is not read again as an option. Only a
            // double dash is refused above, so "--frames -5" does reach the range check and fails
            // there.
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--no-vsync") {
            o.vsync = false;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = v;
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > kMaxFrames)
                return fail("--frames needs a whole number of frames from 0 to " +
                            std::to_string(kMaxFrames));
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseInRange(v, 0.0, kMaxSeconds, s))
                return fail("--seconds needs a number of seconds from 0 to 86400 (a day)");
            o.seconds = s;
        } else if (arg == "--fixed-step") {
            double s = 0;
            if (!value(v) || !ParseInRange(v, kMinFixedStep, kMaxFixedStep, s))
                return fail("--fixed-step needs a number of seconds from 0.0001 to 1");
            o.fixedStep = s;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.scriptPath = v;
        } else if (arg == "--remote-config") {
            if (!value(v) || !Platform::RemoteConfig::UrlFetcher::IsSupported(v))
                return fail("--remote-config needs an http://, https:// or file:// URL");
            o.remoteConfigUrl = v;
        } else if (arg == "--level") {
            if (!value(v)) return fail("--level needs a level code such as Moves-3-2");
            // The parse only validates here; the option keeps the text as written.
            const Game::Behaviours::LevelCodeParse parse = Game::Behaviours::ParseLevelCode(v);
            if (!parse.Code) return fail("--level " + v + ": That level link is not valid: " + parse.Error);
            o.levelCode = v;
        } else if (arg == "--window") {
            size_t x = std::string::npos;
            int w = 0, h = 0;
            // The order matters: x is set by the second test and used by the later ones. "450x800"
            // gives x = 3, then 450 and 800; "450x800x2" fails because "800x2" is not wholly a
            // number.
            if (!value(v) || (x = v.find('x')) == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < kMinWindowWidth || h < kMinWindowHeight ||
                w > kMaxWindowSide || h > kMaxWindowSide)
                return fail("--window needs a size WxH from 120x200 to 4096x4096, e.g. 450x800");
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            return fail("unknown option: " + arg);
        }
    }
    // Tests whether each was given, not its value, so "--frames 0 --seconds 5" is refused as well.
    if (o.frames && o.seconds) return fail("--frames and --seconds cannot be combined");
    return result;
}

}  // namespace App
