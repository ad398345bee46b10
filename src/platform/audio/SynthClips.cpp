/*
 * Computes the game's short sound effects from sine waves instead of loading recordings.
 * Synthesise starts a clip as silence, AddNote adds notes into it, and Finish sets the loudness
 * and fades the ends. Get builds a clip the first time it is asked for and then hands out the same
 * shared copy, so Preload only has to ask for each one. Names and clips are looked up by the
 * numeric value of the id.
 */
#include "platform/audio/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <mutex>
#include <numbers>
#include <vector>

namespace Platform {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One sine of a note: its frequency as a multiple of the note's current pitch, and its level.
struct Partial {
    double ratio;
    double gain;
};

// One note: a sine stack whose pitch glides exponentially from `from` to `to`
// Hz, shaped by a raised-cosine attack, an exponential decay and a raised-cosine
// release that reaches zero before the note's end, so notes never click.
struct Note {
    double start;   // seconds
    double length;  // seconds
    double from;    // Hz
    double to;      // Hz
    // Matters only relative to the clip's other notes, as Finish rescales their sum.
    double gain;
    // At 40 the level falls to about 37% in 1/40 s, which is 25 ms.
    double decay;   // 1/s
    double attack;  // seconds
    // Does not own its values; the notes here live only for the AddNote call they are written in.
    std::initializer_list<Partial> partials;
};

// Adds to what the buffer already holds, so notes may overlap. A note that runs past the end is
// shortened and still gets its full release; one that starts past it is dropped.
void AddNote(std::vector<float>& buffer, const Note& note) {
    const size_t first = static_cast<size_t>(note.start * kRate);
    if (first >= buffer.size()) return;
    const size_t count = std::min(static_cast<size_t>(note.length * kRate), buffer.size() - first);
    // Also keeps count from being zero in the glide's division below.
    if (count < 2) return;
    const double length = static_cast<double>(count) / kRate;
    // A 0.05 s note releases over 0.015 s; from 0.1 s upwards the release stays at 0.03 s.
    const double release = std::min(0.03, length * 0.3);
    // Exponential glide and decay advance by a constant factor per sample.
    const double glideStep = std::exp(std::log(note.to / note.from) / static_cast<double>(count));
    const double decayStep = std::exp(-note.decay / kRate);
    // Because the factor compounds, a glide from 420 to 840 Hz passes about 594 Hz at its
    // midpoint, not 630.
    double f = note.from;
    double decay = 1.0;
    // Each partial accumulates its own phase. Computing the sine from time and the current pitch
    // instead would make the wave jump as the pitch glides.
    std::vector<double> phases(note.partials.size(), 0.0);
    for (size_t i = 0; i < count; ++i, f *= glideStep, decay *= decayStep) {
        const double t = static_cast<double>(i) / kRate;
        double env = decay;
        if (t < note.attack) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / note.attack);
        // Zero on the last sample, so the envelope ends exactly at silence.
        const double left = static_cast<double>(count - 1 - i) / kRate;
        if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
        double value = 0.0;
        size_t k = 0;
        for (const Partial& p : note.partials) {
            const double pf = f * p.ratio;
            // Partials near Nyquist would alias into harsh tones.
            if (pf < 0.45 * kRate) value += p.gain * std::sin(phases[k]);
            // Advances for muted partials too, so one that glides back under the limit carries on
            // in step.
            phases[k] += kTwoPi * pf / kRate;
            // One subtraction is enough while a partial stays below the sample rate, as its step
            // is then less than a full turn.
            if (phases[k] > kTwoPi) phases[k] -= kTwoPi;
            ++k;
        }
        buffer[first + i] += static_cast<float>(note.gain * env * value);
    }
}

// Scales the clip to the given peak and pins both ends to silence.
void Finish(std::vector<float>& buffer, double peak) {
    float top = 0.0f;
    for (float s : buffer) top = std::max(top, std::abs(s));
    // A silent buffer is left alone, which avoids dividing by zero.
    if (top > 0.0f) {
        const float scale = static_cast<float>(peak) / top;
        for (float& s : buffer) s *= scale;
    }
    // The quarter limit keeps the two fades from meeting in a very short clip. They run after the
    // scaling, so a peak that lies inside a fade ends up below the requested level.
    const size_t fadeIn = std::min(buffer.size() / 4, static_cast<size_t>(0.002 * kRate));
    const size_t fadeOut = std::min(buffer.size() / 4, static_cast<size_t>(0.004 * kRate));
    for (size_t i = 0; i < fadeIn; ++i)
        buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeIn)));
    for (size_t i = 0; i < fadeOut; ++i) {
        const size_t at = buffer.size() - 1 - i;
        buffer[at] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeOut)));
    }
}

// The length chosen here is the clip's final length, since AddNote never grows the buffer.
std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

constexpr std::initializer_list<Partial> kPure = {{1.0, 1.0}};
constexpr std::initializer_list<Partial> kWarm = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}};
constexpr std::initializer_list<Partial> kBell = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.05}};
// Odd harmonics at about 1/9 and 1/25, the first levels of a triangle wave.
constexpr std::initializer_list<Partial> kSoftTriangle = {{1.0, 1.0}, {3.0, 0.11}, {5.0, 0.04}};
// Ratios that are not whole numbers give the metallic ring of a struck bar.
constexpr std::initializer_list<Partial> kChime = {{1.0, 1.0}, {2.76, 0.25}, {5.4, 0.08}};

// Finish comes last in each case because it scales the sum of the notes. An id without a case
// gives an empty buffer.
std::vector<float> Synthesise(ClipId id) {
    std::vector<float> b;
    switch (id) {
        case ClipId::Tap:
            b = Silence(0.07);
            AddNote(b, {0.0, 0.07, 1200, 900, 1.0, 40, 0.002, {{1.0, 1.0}, {2.0, 0.25}}});
            Finish(b, 0.45);
            break;
        case ClipId::ButtonClick:
            b = Silence(0.05);
            AddNote(b, {0.0, 0.05, 700, 520, 1.0, 60, 0.0015, {{1.0, 1.0}, {3.0, 0.15}}});
            Finish(b, 0.35);
            break;
        case ClipId::PickerTick:
            b = Silence(0.05);
            AddNote(b, {0.0, 0.05, 2200, 2100, 1.0, 90, 0.001, {{1.0, 1.0}, {1.5, 0.2}}});
            Finish(b, 0.3);
            break;
        case ClipId::Merge:
            b = Silence(0.24);
            AddNote(b, {0.0, 0.22, 420, 840, 1.0, 8, 0.005, kWarm});
            AddNote(b, {0.06, 0.18, 840, 1260, 0.35, 10, 0.01, kPure});
            Finish(b, 0.55);
            break;
        case ClipId::WrongMove:
            b = Silence(0.3);
            // Two close tones beat against each other: a gentle "no".
            AddNote(b, {0.0, 0.3, 196, 150, 1.0, 6, 0.006, kWarm});
            // The beating starts at 207 - 196 = 11 a second and slows to 158 - 150 = 8.
            AddNote(b, {0.0, 0.3, 207, 158, 0.8, 6, 0.006, kWarm});
            Finish(b, 0.5);
            break;
        case ClipId::Coin:
            b = Silence(0.38);
            AddNote(b, {0.0, 0.08, 987.77, 987.77, 0.8, 9, 0.002, kWarm});
            // Enters 10 ms before the first note ends, while that one is already fading, so no gap
            // is heard.
            AddNote(b, {0.07, 0.31, 1318.51, 1318.51, 1.0, 9, 0.002, kWarm});
            Finish(b, 0.5);
            break;
        case ClipId::Success:
            b = Silence(0.9);
            // A rising major chord, one note every 0.11 s, each ringing on under the next. The
            // last ends at 0.33 + 0.57 = 0.9 s, the clip's full length.
            AddNote(b, {0.0, 0.5, 523.25, 523.25, 0.8, 5, 0.004, kBell});
            AddNote(b, {0.11, 0.5, 659.25, 659.25, 0.8, 5, 0.004, kBell});
            AddNote(b, {0.22, 0.55, 783.99, 783.99, 0.85, 5, 0.004, kBell});
            AddNote(b, {0.33, 0.57, 1046.5, 1046.5, 1.0, 4, 0.004, kBell});
            Finish(b, 0.6);
            break;
        case ClipId::Fail:
            b = Silence(0.75);
            AddNote(b, {0.0, 0.25, 392.0, 392.0, 1.0, 3, 0.006, kSoftTriangle});
            AddNote(b, {0.2, 0.25, 311.13, 311.13, 1.0, 3, 0.006, kSoftTriangle});
            AddNote(b, {0.4, 0.35, 261.63, 245.0, 1.0, 3, 0.006, kSoftTriangle});
            Finish(b, 0.5);
            break;
        case ClipId::GiftOpen:
            b = Silence(0.65);
            // A two-octave sweep up that leads into three chimes, 0.08 s apart.
            AddNote(b, {0.0, 0.25, 300, 1200, 0.5, 4, 0.02, kWarm});
            AddNote(b, {0.2, 0.28, 1567.98, 1567.98, 0.8, 12, 0.002, kChime});
            AddNote(b, {0.28, 0.28, 2093.0, 2093.0, 0.7, 12, 0.002, kChime});
            AddNote(b, {0.36, 0.29, 2637.02, 2637.02, 0.6, 12, 0.002, kChime});
            Finish(b, 0.55);
            break;
        case ClipId::StarDing:
            b = Silence(0.52);
            AddNote(b, {0.0, 0.52, 1567.98, 1567.98, 1.0, 6, 0.002, kChime});
            // A quiet tone about a fifth higher (2349.32 / 1567.98 is roughly 1.5) that dies away
            // sooner.
            AddNote(b, {0.02, 0.4, 2349.32, 2349.32, 0.3, 9, 0.003, kPure});
            Finish(b, 0.5);
            break;
    }
    return b;
}

// Indexed by the id's numeric value, so the order must follow the enum. A missing entry would
// still compile, as an empty name.
constexpr std::array<std::string_view, SynthClips::kAll.size()> kNames = {
    "tap",  "merge",     "wrong_move",  "coin",         "success",
    "fail", "gift_open", "picker_tick", "button_click", "star_ding",
};

}  // namespace

std::string_view SynthClips::Name(ClipId id) {
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<ClipId> SynthClips::FromName(std::string_view name) {
    for (ClipId id : kAll)
        if (Name(id) == name) return id;
    return std::nullopt;
}

AudioClip SynthClips::Make(ClipId id) {
    return AudioClip(std::string(Name(id)), Synthesise(id));
}

std::shared_ptr<const AudioClip> SynthClips::Get(ClipId id) {
    // Each clip is built on its first use only, so the first tap does not pay
    // for the whole set (all of them take some tens of milliseconds).
    static std::array<std::once_flag, kAll.size()> once;
    // Holds a reference to each built clip for the rest of the run.
    static std::array<std::shared_ptr<const AudioClip>, kAll.size()> clips;
    const auto index = static_cast<size_t>(id);
    // The mixer's Play refuses a null clip, so an id out of range plays nothing.
    if (index >= clips.size()) return nullptr;
    // Threads asking for the same clip wait for a single build, while other clips have their own
    // flags. If the build throws, the flag stays unset and the next call tries again.
    std::call_once(once[index], [&] { clips[index] = std::make_shared<const AudioClip>(Make(id)); });
    return clips[index];
}

// Moves the cost of building to a moment the caller chooses; clips already built are not made
// again.
void SynthClips::Preload() {
    for (ClipId id : kAll) Get(id);
}

std::shared_ptr<const AudioClip> SynthClips::Get(std::string_view name) {
    const auto id = FromName(name);
    return id ? Get(*id) : nullptr;
}

}  // namespace Platform
