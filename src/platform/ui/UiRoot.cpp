/*
 * Keeps the list of enabled roots sorted for drawing. Enabling, disabling, destroying or
 * reordering a root updates that one shared list in place.
 */
#include "platform/ui/UiRoot.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<UiRoot*>& Roots() {
    static std::vector<UiRoot*> roots;
    return roots;
}

long g_nextSequence = 0;

}  // namespace

UiRoot::~UiRoot() {
    std::erase(Roots(), this);
}

const std::vector<UiRoot*>& UiRoot::ActiveRoots() {
    return Roots();
}

void UiRoot::SetSortOrder(int order) {
    _sortOrder = order;
    Sort();
}

void UiRoot::Sort() {
    std::stable_sort(Roots().begin(), Roots().end(), [](const UiRoot* a, const UiRoot* b) {
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        return a->_sequence < b->_sequence;
    });
}

void UiRoot::OnEnable() {
    // Each enabling takes a new number, so a root switched off and on again moves above its
    // equals.
    _sequence = ++g_nextSequence;
    Roots().push_back(this);
    Sort();
}

void UiRoot::OnDisable() {
    std::erase(Roots(), this);
}

}  // namespace Platform
