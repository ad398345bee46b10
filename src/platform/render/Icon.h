#pragma once

#include <span>
#include <string_view>

namespace Platform {

// Icons drawn from shapes; no image files. Each fits a square and keeps its
// aspect inside any rectangle it is given.
enum class IconId {
    Coin,
    Lock,
    Key,
    Gear,
    Home,
    Undo,
    Hint,
    Skip,
    Timer,
    Flame,
    Gift,
    ChevronLeft,
    ChevronRight,
    ChevronUp,
    ChevronDown,
    Star,
    Check,
    Close,
    SoundOn,
    SoundOff,
    Vibration,
    Theme,
    Sun,
    Moon,
    Settings,
    Sparkle,
    Plus,
    Minus,
    Multiply,
    Divide,
    Play,
    Menu,
    Chart,
    Mail,
    Shop,
    Map,
    Tiles,  // a board of six number tiles: Classic
    Steps,  // a flight of steps: Moves
    Hand,
    Help,
};

// Every icon, in declaration order.
std::span<const IconId> AllIcons();
// "Coin", "ChevronLeft", ... (the enumerator's name).
std::string_view IconName(IconId id);

}  // namespace Platform
