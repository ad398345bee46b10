/*
 * Gives each store test its own directory, created on construction and removed on destruction.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

// A fresh directory under /tmp, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "numora-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ec;
        // A test may have taken rights away. The error_code overloads keep a failed cleanup from
        // throwing out of the destructor.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the same directory a second time.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path _path;
};
