#pragma once

#include <cmath>
#include <numbers>

#include "platform/math/Vector2.h"

namespace Platform {

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Screen space has y
// growing downwards, so a positive rotation turns clockwise on screen.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static Affine2D RotationAround(float degrees, Vector2 pivot) {
        return Translation(pivot) * Rotation(degrees) * Translation(-pivot);
    }
    static constexpr Affine2D ScalingAround(Vector2 s, Vector2 pivot) {
        return Translation(pivot) * Scaling(s) * Translation(-pivot);
    }

    // (A * B)(p) == A(B(p)): B applies first.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Direction only, no translation.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // Mean linear scale factor (exact for similarity transforms).
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
    // True when axes stay axis-aligned and unflipped (only translation and positive scale).
    constexpr bool IsAxisAligned() const { return b == 0.0f && c == 0.0f && a > 0.0f && d > 0.0f; }

    // The inverse; identity when the map is degenerate.
    constexpr Affine2D Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace Platform
