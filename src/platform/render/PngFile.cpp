/*
 * Encodes a surface to PNG in memory, then writes the bytes to disk. SavePng wires a MemorySink's
 * static callbacks into an SDL stream, lets SDL_image write through it, and passes the finished
 * buffer to WriteFile only if encoding succeeded. Failures on either side are logged with the path
 * and returned as false.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {
namespace {

// An SDL stream over a growing byte buffer.
struct MemorySink {
    std::vector<unsigned char> bytes;
    size_t position = 0;

    // The callbacks are plain functions, so the sink travels in the stream's user data pointer.
    static MemorySink& Of(SDL_RWops* rw) { return *static_cast<MemorySink*>(rw->hidden.unknown.data1); }

    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
    // Seeking past the end is allowed and leaves the buffer alone; a later Write fills the gap
    // with zeros.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemorySink& sink = Of(rw);
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.position);
        if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes.size());
        const Sint64 target = base + offset;
        if (target < 0) return SDL_SetError("seek before the start");
        sink.position = static_cast<size_t>(target);
        return target;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemorySink& sink = Of(rw);
        const size_t length = size * count;
        // Grows only when the write runs past the end, so writing after a seek back overwrites in
        // place: 4 bytes at position 2 of 10 keep the size at 10.
        if (sink.bytes.size() < sink.position + length) sink.bytes.resize(sink.position + length);
        std::memcpy(sink.bytes.data() + sink.position, data, length);
        sink.position += length;
        return count;
    }
    static int Close(SDL_RWops*) { return 0; }
};

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // write may take only part of the data, so the loop resumes at done; an interrupted call is
    // simply retried.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying it could loop forever.
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool SavePng(SDL_Surface* surface, const std::string& path) {
    MemorySink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = &MemorySink::Size;
    rw->seek = &MemorySink::Seek;
    rw->read = &MemorySink::Read;
    rw->write = &MemorySink::Write;
    rw->close = &MemorySink::Close;
    rw->hidden.unknown.data1 = &sink;
    // The 0 leaves the stream open for the caller, so SDL_FreeRW releases it here; the sink itself
    // lives on the stack.
    const int encoded = IMG_SavePNG_RW(surface, rw, 0);
    SDL_FreeRW(rw);
    if (encoded != 0 || sink.bytes.empty()) {
        Log::Error("Screenshot failed: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    std::string error;
    if (!WriteFile(path, sink.bytes, error)) {
        Log::Error("Screenshot failed: " + path + " (" + error + ")");
        return false;
    }
    return true;
}

}  // namespace Platform
