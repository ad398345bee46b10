#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Platform {

// The game's sounds, all synthesised in code.
enum class ClipId {
    Tap,          // a tile picked
    Merge,        // two numbers merged
    WrongMove,    // a move that is not allowed
    Coin,         // coins gained
    Success,      // level complete
    Fail,         // level failed
    GiftOpen,     // a gift box opens
    PickerTick,   // the chapter picker passes an item
    ButtonClick,  // a plain button
    StarDing,     // a star appears
};

class SynthClips {
public:
    static constexpr std::array<ClipId, 10> kAll = {
        ClipId::Tap,  ClipId::Merge,    ClipId::WrongMove,  ClipId::Coin,        ClipId::Success,
        ClipId::Fail, ClipId::GiftOpen, ClipId::PickerTick, ClipId::ButtonClick, ClipId::StarDing,
    };

    // Builds a fresh copy of the clip (mono, 48 kHz, starts and ends at zero).
    static AudioClip Make(ClipId id);
    // The shared copy, built once on first use; safe to call from any thread.
    static std::shared_ptr<const AudioClip> Get(ClipId id);
    // Builds every shared copy now (a few tens of milliseconds), e.g. behind
    // the splash screen, so no sound pays for its synthesis when first played.
    static void Preload();
    // Lookup by name ("tap", "merge", "wrong_move", ...); nullptr when unknown.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);

    static std::string_view Name(ClipId id);
    static std::optional<ClipId> FromName(std::string_view name);
};

}  // namespace Platform
