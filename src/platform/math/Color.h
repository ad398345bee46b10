/*
 * A colour value of four floats with constexpr arithmetic, hex parsing and conversion to bytes.
 * The arithmetic treats alpha like the other channels and does not clamp, so results may leave
 * 0..1 until the byte getters bring them back through To8.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Platform {

// Linear RGBA in 0..1, as the engine's colours.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tint: component-wise product.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // t is not clamped: going from 0 to 1 with t = 1.5 gives 1.5.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // "#RRGGBB" or "#RRGGBBAA"; anything else reads as opaque black.
    static constexpr Color FromHex(std::string_view hex) {
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The '#' is optional, so "FF8000" reads the same as "#FF8000".
        if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
        if (hex.size() != 6 && hex.size() != 8) return {};
        // Alpha starts at 1 so that the six-digit form, which fills only three parts, comes out
        // opaque.
        float parts[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = nibble(hex[2 * i]);
            int lo = nibble(hex[2 * i + 1]);
            // One bad digit discards the whole colour, including the parts already read.
            if (hi < 0 || lo < 0) return {};
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
            parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }

    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

private:
    static std::uint8_t To8(float v) {
        // Clamping comes first because converting an out-of-range float to an 8-bit integer is
        // undefined. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace Platform
