/*
 * Reads, repairs and tracks progress in files of lines through POSIX descriptors. ReadAt and
 * WriteAll deal with interrupted calls and partial transfers, and the functions that take a path
 * build on them. SetAsideHalfLine cuts a file back to its last newline, and ReadSentCount accepts
 * a saved offset only if it falls right after one. No state is kept between calls: functions given
 * a path open and close their own descriptors, and report failure as 0 or false.
 */
#include "platform/analytics/QueueFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/files/RegularFile.h"

namespace Platform::Analytics::QueueFiles {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kChunk = 64u << 10;
}

// Call it straight after the call that failed, since later library calls may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::string ReadAt(int fd, std::uint64_t offset, std::size_t count) {
    std::string text(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's own position alone and may return fewer bytes than asked
        // for, so each round goes on from done.
        const ssize_t n = ::pread(fd, text.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return text;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        // Earlier rounds may already have written part of the text, so false does not mean the
        // file is unchanged.
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::uint64_t CountLines(const fs::path& file, std::uint64_t from, std::uint64_t to) {
    const int fd = Files::OpenRegular(file, O_RDONLY).fd;
    if (fd < 0) return 0;
    std::uint64_t lines = 0;
    for (std::uint64_t at = from; at < to; at += kChunk) {
        const std::string chunk =
            ReadAt(fd, at, static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, to - at)));
        lines += static_cast<std::uint64_t>(std::count(chunk.begin(), chunk.end(), '\n'));
        // Nothing could be read here, so the file ends before the requested range does, or reading
        // failed; the lines found so far are returned.
        if (chunk.empty()) break;
    }
    ::close(fd);
    return lines;
}

std::uint64_t SetAsideHalfLine(const fs::path& file) {
    // Opened for reading and writing, because the same descriptor later truncates the file.
    const int fd = Files::OpenRegular(file, O_RDWR).fd;
    if (fd < 0) return 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) {
        ::close(fd);
        return 0;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (ReadAt(fd, size - 1, 1) == "\n") {
        ::close(fd);
        return 0;
    }
    // Where the last whole line ends: the half line starts there.
    std::uint64_t keep = 0;
    // Searches backwards chunk by chunk. With 150000 bytes and the last newline at 100000, the
    // first chunk starts at 84464 and has the newline at index 15536, so keep is 100001 and 49999
    // bytes are cut. With no newline at all keep stays 0 and the whole file counts as the half
    // line.
    for (std::uint64_t end = size; end > 0;) {
        const std::uint64_t start = end > kChunk ? end - kChunk : 0;
        const std::string chunk = ReadAt(fd, start, static_cast<std::size_t>(end - start));
        const std::size_t newline = chunk.rfind('\n');
        if (newline != std::string::npos) {
            keep = start + newline + 1;
            break;
        }
        end = start;
    }
    const fs::path aside = file.string() + ".partial";
    const auto copied = static_cast<std::size_t>(std::min<std::uint64_t>(size - keep, 1u << 20));
    const int asideFd = Files::OpenRegular(aside, O_WRONLY | O_APPEND | O_CREAT, 0644).fd;
    if (asideFd >= 0) {
        WriteAll(asideFd, ReadAt(fd, keep, copied) + "\n");
        ::close(asideFd);
    }
    const bool cut = ::ftruncate(fd, static_cast<off_t>(keep)) == 0;
    ::close(fd);
    return cut ? size - keep : 0;
}

std::uint64_t ReadSentCount(const fs::path& sentFile, const fs::path& file, std::uint64_t size) {
    const int fd = Files::OpenRegular(sentFile, O_RDONLY).fd;
    if (fd < 0) return 0;
    // 32 bytes are enough for the longest 64-bit count, 20 digits, and its newline.
    const std::string text = ReadAt(fd, 0, 32);
    ::close(fd);
    std::uint64_t sent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sent);
    // Zero has to be ruled out here, since sent - 1 below would wrap around.
    if (error != std::errc{} || end == text.data() || sent == 0 || sent > size) return 0;
    const int data = Files::OpenRegular(file, O_RDONLY).fd;
    if (data < 0) return 0;
    // For the file "ab\ncd\n" a count of 3 is accepted, because byte 2 is a newline; a count of 4
    // gives 0, because byte 3 is "c".
    const bool endsALine = ReadAt(data, sent - 1, 1) == "\n";
    ::close(data);
    return endsALine ? sent : 0;
}

bool WriteSentCount(const fs::path& sentFile, std::uint64_t count) {
    // The temporary file sits beside the real one because rename cannot move a file across file
    // systems.
    const fs::path temporary = sentFile.string() + ".tmp";
    const int fd = Files::OpenRegular(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644).fd;
    if (fd < 0) return false;
    const bool written = WriteAll(fd, std::to_string(count) + "\n");
    ::close(fd);
    return written && ::rename(temporary.c_str(), sentFile.c_str()) == 0;
}

}  // namespace Platform::Analytics::QueueFiles
