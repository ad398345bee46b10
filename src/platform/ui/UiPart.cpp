/*
 * Holds the single program-wide counter behind the epoch; it only counts up.
 */
#include "platform/ui/UiPart.h"

namespace Platform::detail {
namespace {
std::uint64_t g_epoch = 0;
}  // namespace

std::uint64_t UiPartMarker::Epoch() {
    return g_epoch;
}
void UiPartMarker::Bump() {
    ++g_epoch;
}

}  // namespace Platform::detail
