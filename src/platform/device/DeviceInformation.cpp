/*
 * Reports the build's version, the operating system, the hardware model and a lasting device id.
 * System files are read through ReadSmallFile, which caps their size, and then go to parsers that
 * work on text alone. The id comes from memory, else from the file in the data directory, else it
 * is newly made and written there. Current returns a bare pointer, which is good only while the
 * object given to SetCurrent is still held.
 */
#include "platform/device/DeviceInformation.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

std::string Trim(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which bytes above 0x7F can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Reads at most `limit` bytes; nullopt when the file cannot be opened or is no regular file.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t limit) {
    const Files::Opened opened = Files::OpenRegular(path, O_RDONLY);
    if (opened.fd < 0) {
        // Only this case is logged here; a file that is simply absent, as the id file is on a
        // first run, passes quietly.
        if (opened.error == Files::NotRegular())
            Log::Error("DeviceInformation: " + path.string() + " is not a regular file; not read");
        return std::nullopt;
    }
    std::string data(limit, '\0');
    size_t filled = 0;
    while (filled < limit) {
        // One read may return fewer bytes than asked for, so the loop goes on to the limit or the
        // end of the file.
        const ssize_t n = ::read(opened.fd, data.data() + filled, limit - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(opened.fd);
    data.resize(filled);
    return data;
}

// Fills the whole buffer: if getentropy fails for a reason other than an interrupted call, the
// bytes still lacking come from random_device.
void RandomBytes(unsigned char* out, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        // getentropy, unlike getrandom, exists in the browser's C library too; 256 bytes a call at most.
        const size_t chunk = std::min<size_t>(count - filled, 256);
        if (getentropy(out + filled, chunk) == 0) {
            filled += chunk;
        } else if (errno != EINTR) {
            break;
        }
    }
    if (filled < count) {
        std::random_device device;
        for (; filled < count; ++filled) out[filled] = static_cast<unsigned char>(device());
    }
}

// Writes the id beside the final file and renames it into place, so a reader
// sees the old file or the new one, never half of one.
bool WriteIdFile(const std::filesystem::path& dir, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path target = dir / DeviceInformation::kIdFileName;
    // The process id keeps two running copies from writing the same temporary file. Being in the
    // target's directory keeps the rename within one file system.
    const std::filesystem::path temp =
        dir / (std::string(DeviceInformation::kIdFileName) + ".tmp" + std::to_string(getpid()));
    const int fd = Files::OpenRegular(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600).fd;
    if (fd < 0) return false;
    const std::string line = id + "\n";
    // The mode given at opening counts only for a new file and is narrowed by the umask, so it is
    // set again here. A short write counts as failure.
    bool ok =
        ::fchmod(fd, 0600) == 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // `ok` stands last here and in the next line so that fsync and close run even after an earlier
    // failure. Syncing before the rename keeps the final name from pointing at content that never
    // reached the disk.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

std::shared_ptr<DeviceInformation> g_current;

}  // namespace

DeviceInformation::DeviceInformation(std::filesystem::path dataDir)
    : DeviceInformation(std::move(dataDir), BuiltVersion(), BuiltVersionCode()) {}

DeviceInformation::DeviceInformation(std::filesystem::path dataDir, std::string applicationVersion,
                                     int versionCode)
    : _dataDir(std::move(dataDir)),
      _applicationVersion(std::move(applicationVersion)),
      _versionCode(versionCode) {}

std::string DeviceInformation::BuiltVersion() {
    return NUMORA_APP_VERSION;
}

int DeviceInformation::BuiltVersionCode() {
    return NUMORA_VERSION_CODE;
}

DeviceInformation* DeviceInformation::Current() {
    return g_current.get();
}

void DeviceInformation::SetCurrent(std::shared_ptr<DeviceInformation> information) {
    g_current = std::move(information);
}

std::string DeviceInformation::PlatformName() const {
    return "Linux";
}

std::string DeviceInformation::OperatingSystem() const {
    std::string kernel;
    utsname names{};
    if (uname(&names) == 0) kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    std::optional<std::string> pretty;
    // The first file that can be read decides, even when it has no PRETTY_NAME; the second is then
    // not tried.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto text = ReadSmallFile(path, 64 * 1024)) {
            pretty = PrettyName(*text);
            break;
        }
    }
    // Name and kernel are joined as "Name 1, Linux 6.1 x86_64"; either one stands alone when the
    // other is lacking.
    if (pretty && !pretty->empty()) return kernel.empty() ? *pretty : *pretty + ", " + kernel;
    return kernel.empty() ? "Linux" : kernel;
}

std::string DeviceInformation::DeviceModel() const {
    const auto product = ReadSmallFile("/sys/class/dmi/id/product_name", 256);
    return ModelFromProductName(product ? *product : std::string());
}

std::string DeviceInformation::DeviceUniqueIdentifier() {
    if (!_deviceId.empty()) return _deviceId;
    const std::filesystem::path file = _dataDir / kIdFileName;
    // A valid file is 37 bytes, the id and a newline, so 128 leaves room for stray blanks. A
    // longer file is cut there and must still pass IsUuidV4.
    if (const auto stored = ReadSmallFile(file, 128)) {
        const std::string id = Trim(*stored);
        if (IsUuidV4(id)) {
            _deviceId = id;
            return _deviceId;
        }
        Log::Error("DeviceInformation: " + file.string() + " is damaged, making a new device id");
    }
    // Stored before the write, so later calls return the same id even when the file cannot be
    // written.
    _deviceId = NewUuidV4();
    if (!WriteIdFile(_dataDir, _deviceId))
        Log::Error("DeviceInformation: could not write " + file.string() +
                   ", the device id holds for this run only");
    return _deviceId;
}

// Takes the 8-4-4-4-12 form in lower case only, as NewUuidV4 writes it; upper-case digits are
// refused.
bool DeviceInformation::IsUuidV4(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where the
    // variant's top bits 10 allow just 8, 9, a and b.
    const char variant = text[19];
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::string DeviceInformation::NewUuidV4() {
    std::array<unsigned char, 16> bytes{};
    RandomBytes(bytes.data(), bytes.size());
    // Keeps the low four bits and sets the high four to version 4: 0xC7 becomes 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Keeps six random bits under the variant bits 10: 0xE5 becomes 0x25, then 0xA5.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Two characters a byte puts these dashes at text positions 8, 13, 18 and 23, the ones
        // IsUuidV4 tests.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

// The first matching line wins. No such line gives nullopt, while a line with nothing after the
// equals sign gives an empty string.
std::optional<std::string> DeviceInformation::PrettyName(std::string_view osRelease) {
    std::istringstream lines{std::string(osRelease)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::string text = Trim(line);
        if (!text.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=". The view points into `text`, so results are copied
        // out before the loop moves on.
        std::string_view value = std::string_view(text).substr(12);
        if (value.empty()) return std::string();
        const char quote = value.front();
        if (quote != '"' && quote != '\'') return std::string(value);
        // Shell-style quoting: backslash escapes inside double quotes only.
        std::string out;
        for (size_t i = 1; i < value.size(); ++i) {
            const char c = value[i];
            if (c == quote) break;
            // In double quotes, A \"B\" gives A "B". The bound keeps a backslash at the very end
            // as a plain character.
            if (quote == '"' && c == '\\' && i + 1 < value.size()) {
                out += value[++i];
                continue;
            }
            out += c;
        }
        return out;
    }
    return std::nullopt;
}

std::string DeviceInformation::ModelFromProductName(std::string_view productName) {
    std::string name = Trim(productName);
    // Firmware placeholders say nothing about the machine.
    std::string lower = name;
    // Only this copy is lowered, for the comparison; the name returned keeps its own case.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array<std::string_view, 5> kPlaceholders = {
        "", "to be filled by o.e.m.", "system product name", "default string", "not specified",
    };
    for (std::string_view p : kPlaceholders)
        if (lower == p) return "Desktop";
    // Control characters inside the name become blanks, so it stays on one line. The unsigned cast
    // leaves UTF-8 bytes above 0x7F alone.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return name;
}

}  // namespace Platform
