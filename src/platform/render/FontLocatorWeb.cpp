#include "platform/render/FontLocator.h"

#include <cstdlib>
#include <filesystem>

namespace Platform {
namespace {

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The page preloads the font under /fonts; the build's tools, run under
// node, read the real file system, where the packaged font sits.
constexpr const char* kFontFolders[] = {"/fonts", "/usr/share/fonts/truetype/dejavu"};

}  // namespace

FontFiles LocateFonts() {
    FontFiles files;
    if (const char* env = std::getenv("NUMORA_FONT"); env && *env) {
        files.fromEnvironment = true;
        if (IsReadableFile(env))
            files.regular = files.bold = env;
        else
            files.error = std::string("Font not found: ") + env + " (from NUMORA_FONT)";
        return files;
    }
    for (const char* folder : kFontFolders) {
        const std::string regular = std::string(folder) + "/DejaVuSans.ttf";
        if (!IsReadableFile(regular)) continue;
        const std::string bold = std::string(folder) + "/DejaVuSans-Bold.ttf";
        files.regular = regular;
        files.bold = IsReadableFile(bold) ? bold : regular;
        return files;
    }
    files.error = "Font not found: the page has no /fonts/DejaVuSans.ttf";
    return files;
}

}  // namespace Platform
