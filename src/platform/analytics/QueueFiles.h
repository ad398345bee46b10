#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The file work of a queue on disk, by plain system calls.
namespace Platform::Analytics::QueueFiles {

std::error_code LastError();  // errno, as an error code
// Up to count bytes at offset; fewer only at the end of the file or on an error.
std::string ReadAt(int fd, std::uint64_t offset, std::size_t count);
bool WriteAll(int fd, std::string_view text);
std::uint64_t CountLines(const std::filesystem::path& file, std::uint64_t from, std::uint64_t to);

// Moves a last line without its newline (a write a power cut left half done)
// out of the file, appending it (up to a MiB of it) to <file>.partial. The
// number of bytes taken out: 0 when the file ends in a newline or is missing.
std::uint64_t SetAsideHalfLine(const std::filesystem::path& file);

// The count of bytes of `file` (of `size` bytes) that a sent-count file
// holds, when it is readable and ends a whole line; else 0, so an unclear
// count sends the file again (twice, never lost).
std::uint64_t ReadSentCount(const std::filesystem::path& sentFile, const std::filesystem::path& file,
                            std::uint64_t size);
// Writes the count through a temporary file and a rename: the old count or the new one, never half.
bool WriteSentCount(const std::filesystem::path& sentFile, std::uint64_t count);

}  // namespace Platform::Analytics::QueueFiles
