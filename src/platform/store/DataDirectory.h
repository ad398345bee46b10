#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Platform {

// A data directory that cannot be found, created or written. The message
// names the path and the reason.
class DataDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the game keeps its files: --data-dir DIR, else $XDG_DATA_HOME/numora,
// else ~/.local/share/numora.
class DataDirectory {
public:
    // Reads the environment. An empty option counts as not given.
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDirOption);
    // The same rule with the environment passed in (null: unset). A relative
    // or empty XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDirOption,
                                         const char* xdgDataHome, const char* home);

    // Creates the directory (and its parents) when missing and proves it can
    // be written. Returns it as an absolute path; throws DataDirectoryError.
    static std::filesystem::path Prepare(const std::filesystem::path& directory);

    // Resolve, then Prepare.
    static std::filesystem::path Open(const std::optional<std::string>& dataDirOption);
};

}  // namespace Platform
