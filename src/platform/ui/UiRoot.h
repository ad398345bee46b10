#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/UiPart.h"

namespace Platform {

// Marks the top of a drawn UI tree. Every active root is drawn each frame by
// the UiSystem in sort order (lower first; equal orders in the order they
// became active), and hit tested in the reverse order. A root below another
// root's object is drawn only by itself, so a popup can sit above the screen
// it belongs to by carrying its own root with a higher sort order.
class UiRoot : public Clonable<UiRoot>, private detail::UiPartMarker {
public:
    UiRoot() = default;
    UiRoot(const UiRoot& other) : Clonable(other), UiPartMarker(other), _sortOrder(other._sortOrder) {}
    ~UiRoot() override;

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    // The active roots in drawing order.
    static const std::vector<UiRoot*>& ActiveRoots();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Sort();

    int _sortOrder = 0;
    long _sequence = 0;
};

}  // namespace Platform
