#pragma once

#include <cstdint>

namespace Platform::detail {

// Base of the components the canvas walk looks for (graphics, canvas groups,
// masks, roots). Making or destroying one moves the epoch, which tells the
// walk's per-object cache to forget what it found; the walk thus avoids
// searching every component of every object every frame.
class UiPartMarker {
public:
    static std::uint64_t Epoch();

protected:
    UiPartMarker() { Bump(); }
    UiPartMarker(const UiPartMarker&) { Bump(); }
    UiPartMarker& operator=(const UiPartMarker&) { return *this; }
    ~UiPartMarker() { Bump(); }

private:
    static void Bump();
};

}  // namespace Platform::detail
