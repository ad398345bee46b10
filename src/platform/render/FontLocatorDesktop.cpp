/*
 * Turns the NUMORA_FONT variable or a fontconfig query into paths of a regular and a bold font
 * file. The variable is read on each call and, when set and not empty, decides the result alone.
 * Otherwise the call copies a system answer that is worked out once and shared by the whole
 * process. Failure comes back as text in `error`, with both paths empty.
 */
#include "platform/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Platform {
namespace {

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Best match for a family and weight; empty when fontconfig finds nothing usable.
std::string Match(const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch: they apply the configured rules and fill in
    // the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to `match`, so it is copied into `path` before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return IsReadableFile(path) ? path : std::string{};
}

struct SystemFonts {
    std::string regular;
    std::string bold;
};

// fontconfig is slow to start, so its answer is kept for the process.
const SystemFonts& SystemMatch() {
    static SystemFonts fonts;
    static std::once_flag once;
    std::call_once(once, [] {
        // Returning here still completes the call_once, so a failed start is kept as empty paths
        // and not retried.
        if (!FcInit()) return;
        // fontconfig offers the nearest font for a missing family, so the second name is reached
        // only when the first gives no readable file.
        for (const char* family : {"DejaVu Sans", "sans-serif"}) {
            fonts.regular = Match(family, FC_WEIGHT_REGULAR);
            if (!fonts.regular.empty()) {
                fonts.bold = Match(family, FC_WEIGHT_BOLD);
                break;
            }
        }
        if (fonts.bold.empty()) fonts.bold = fonts.regular;
        // The answer is kept; fontconfig's caches are not needed any more.
        FcFini();
    });
    return fonts;
}

}  // namespace

FontFiles LocateFonts() {
    FontFiles files;
    if (const char* env = std::getenv("NUMORA_FONT"); env && *env) {
        files.fromEnvironment = true;
        if (IsReadableFile(env)) {
            files.regular = files.bold = env;
        } else {
            // No fallback to the system fonts here: `regular` stays empty and Found() is false.
            files.error = std::string("Font not found: ") + env + " (from NUMORA_FONT)";
        }
        return files;
    }
    const SystemFonts& system = SystemMatch();
    if (system.regular.empty()) {
        files.error =
            "Font not found: fontconfig has no sans font (install fonts-dejavu-core or set NUMORA_FONT)";
        return files;
    }
    files.regular = system.regular;
    files.bold = system.bold;
    return files;
}

}  // namespace Platform
