#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// What the game may learn about the machine: the fields of a support mail and
// of analytics. Nothing here reads the host name or the user's name.
class DeviceInformation {
public:
    // `dataDir` holds the device-id file; the versions are this build's.
    explicit DeviceInformation(std::filesystem::path dataDir);
    DeviceInformation(std::filesystem::path dataDir, std::string applicationVersion,
                      int versionCode = BuiltVersionCode());

    // "Linux".
    std::string PlatformName() const;
    // Distribution and kernel, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64 x86_64".
    std::string OperatingSystem() const;
    // The DMI product name when readable and meaningful, else "Desktop".
    std::string DeviceModel() const;
    const std::string& ApplicationVersion() const { return _applicationVersion; }
    // The integer build number an installed package reports (Android's
    // versionCode): the forced update compares it with the configuration's.
    int VersionCode() const { return _versionCode; }

    // A random UUID v4 made on first use and kept in `device-id` in the data
    // directory (owner read/write only); the same value on every later call and
    // run. A missing or damaged file gets a new one. If the file cannot be
    // written the id still holds for this run.
    std::string DeviceUniqueIdentifier();

    // The version the build was made as ("0.1.0") and its version code, both
    // set in CMake (the project's VERSION and NUMORA_VERSION_CODE).
    static std::string BuiltVersion();
    static int BuiltVersionCode();

    // The machine's information as the game reads it: set once the data
    // directory is known; null before (and in tests that set none).
    static DeviceInformation* Current();
    static void SetCurrent(std::shared_ptr<DeviceInformation> information);

    static constexpr const char* kIdFileName = "device-id";
    static bool IsUuidV4(std::string_view text);
    static std::string NewUuidV4();
    // PRETTY_NAME from the text of an os-release file; nullopt when absent.
    static std::optional<std::string> PrettyName(std::string_view osRelease);
    // The DMI product name as found, or "Desktop" when it says nothing.
    static std::string ModelFromProductName(std::string_view productName);

private:
    std::filesystem::path _dataDir;
    std::string _applicationVersion;
    int _versionCode = 0;
    std::string _deviceId;
};

}  // namespace Platform
