/*
 * Recycles coroutine frames and passes control between nested routines. Awaiting a child links it
 * to its parent, makes it the record's leaf and resumes it directly; when it ends, FinalAwaiter
 * undoes this and await_resume rethrows any stored exception. The free lists have no lock, so
 * frames must be made and freed on one thread.
 */
#include "platform/engine/Routine.h"

#include <new>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
// Frames are rounded up to 64-byte classes; larger ones go straight to the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;
// The link is stored inside the freed frame itself, so the lists need no memory of their own.
struct FreeNode {
    FreeNode* next;
};
FreeNode* g_freeFrames[kClasses] = {};

// Classes count from 1: 64 bytes is class 1, 65 is class 2. Above class 32 (2048 bytes) nothing is
// pooled.
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 1 : (size + kGranule - 1) / kGranule;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;  // let the sanitizer see every frame's lifetime
#else
constexpr bool kPoolFrames = true;
#endif
}  // namespace

void* detail::AllocateFrame(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (!kPoolFrames || cls > kClasses) return ::operator new(size);
    FreeNode*& head = g_freeFrames[cls - 1];
    if (head) {
        void* p = head;
        head = head->next;
        return p;
    }
    // Allocates the full class size, so a block made for 100 bytes can later serve 128.
    return ::operator new(cls* kGranule);
}

// The size must fall in the class used for allocation, or the block joins the wrong list. Pooled
// blocks are kept, not returned to the heap.
void detail::FreeFrame(void* p, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (!kPoolFrames || cls > kClasses) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = g_freeFrames[cls - 1];
    g_freeFrames[cls - 1] = node;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.record) p.record->leaf = p.parent;
        return p.parent;
    }
    // A top-level routine hands control back to whoever resumed it; its frame stays suspended
    // until destroyed.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = _h.promise();
    child.parent = parent;
    child.record = parent.promise().record;
    if (child.record) child.record->leaf = _h;
    return _h;
}

void Routine::await_resume() const {
    // An empty Routine skips suspension and arrives here without a frame.
    if (_h && _h.promise().exception) std::rethrow_exception(_h.promise().exception);
}

double detail::ScaledNow() {
    return Time::timeAsDouble();
}
double detail::UnscaledNow() {
    return Time::unscaledTimeAsDouble();
}

}  // namespace Platform
