/*
 * Draws the icons from canvas shapes laid out in a unit square with y pointing down. PaintIcon
 * pushes a transform that maps this square onto the caller's rect, and Paint picks the shapes for
 * the icon, using small helpers for forms that several icons share. Shapes are painted in call
 * order, so details in the second shade follow the body they sit on. Every transform pushed here
 * is popped again before the function that pushed it returns. The icon list and the name table are
 * separate arrays that must keep the same order as the enum.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/Canvas.h"
#include "platform/render/IconPainter.h"

namespace Platform {

namespace {

constexpr std::array<IconId, 40> Icons = {
    IconId::Coin,      IconId::Lock,        IconId::Key,          IconId::Gear,      IconId::Home,
    IconId::Undo,      IconId::Hint,        IconId::Skip,         IconId::Timer,     IconId::Flame,
    IconId::Gift,      IconId::ChevronLeft, IconId::ChevronRight, IconId::ChevronUp, IconId::ChevronDown,
    IconId::Star,      IconId::Check,       IconId::Close,        IconId::SoundOn,   IconId::SoundOff,
    IconId::Vibration, IconId::Theme,       IconId::Sun,          IconId::Moon,      IconId::Settings,
    IconId::Sparkle,   IconId::Plus,        IconId::Minus,        IconId::Multiply,  IconId::Divide,
    IconId::Play,      IconId::Menu,        IconId::Chart,        IconId::Mail,      IconId::Shop,
    IconId::Map,       IconId::Tiles,       IconId::Steps,        IconId::Hand,      IconId::Help,
};

constexpr std::array<std::string_view, 40> Names = {
    "Coin",     "Lock",    "Key",     "Gear",        "Home",         "Undo",      "Hint",        "Skip",
    "Timer",    "Flame",   "Gift",    "ChevronLeft", "ChevronRight", "ChevronUp", "ChevronDown", "Star",
    "Check",    "Close",   "SoundOn", "SoundOff",    "Vibration",    "Theme",     "Sun",         "Moon",
    "Settings", "Sparkle", "Plus",    "Minus",       "Multiply",     "Divide",    "Play",        "Menu",
    "Chart",    "Mail",    "Shop",    "Map",         "Tiles",        "Steps",     "Hand",        "Help",
};

// IconName indexes Names by the enumerator's value.
constexpr bool InDeclarationOrder() {
    for (std::size_t i = 0; i < Icons.size(); ++i) {
        if (static_cast<std::size_t>(Icons[i]) != i) return false;
    }
    return true;
}
// A new icon needs the same position in both arrays. The check covers the order of Icons but only
// the length of Names, so the order of the names has to be kept by hand.
static_assert(InDeclarationOrder() && Names.size() == Icons.size());

constexpr float Pi = std::numbers::pi_v<float>;

// Inner details (a keyhole, a door) in a shade of the icon's own colour, so a
// tinted icon keeps one hue: darker on light colours, lighter on dark ones.
Color Detail(Color c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // White gets the icon's own alpha, so blending changes the shade but not the opacity. Pure
    // blue has a luma of 0.114 and is lightened; pure green has 0.587 and is darkened to 72
    // percent.
    if (luma < 0.35f) return Color::Lerp(c, Color::White().WithAlpha(c.a), 0.45f);
    return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
}

// Cubic Bezier in Bernstein form. At t = 0 it yields p0 and at t = 1 it yields p3, so two curves
// given the same end points really meet there.
Vector2 Cubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Points of the arc of a circle from `from` to `to` (both on it); the arc taken
// is the one that contains (or avoids) the direction `towards`.
template <std::size_t N>
void ArcBetween(Vector2 centre, float radius, Vector2 from, Vector2 to, Vector2 towards, bool contain,
                std::array<Vector2, N>& out) {
    const float a0 = std::atan2(from.y - centre.y, from.x - centre.x);
    const float a1 = std::atan2(to.y - centre.y, to.x - centre.x);
    const float ad = std::atan2(towards.y - centre.y, towards.x - centre.x);
    auto wrap = [](float a) {
        while (a < 0.0f) a += 2 * Pi;
        while (a >= 2 * Pi) a -= 2 * Pi;
        return a;
    };
    // The wrapped difference is the sweep in the direction of growing angles, which is clockwise
    // on screen because y points down.
    float sweep = wrap(a1 - a0);
    const bool inside = wrap(ad - a0) < sweep;
    // Subtracting a full turn takes the other way round between the same two points. With from at
    // 0, to at 90 and towards at 180 degrees, the first sweep of 90 misses the direction; if it
    // must be contained, the sweep becomes -270 and passes through it.
    if (inside != contain) sweep -= 2 * Pi;
    for (std::size_t i = 0; i < N; ++i) {
        // Dividing by N - 1 puts the first point on from and the last on to, so N must be at least
        // 2.
        const float t = a0 + sweep * static_cast<float>(i) / static_cast<float>(N - 1);
        out[i] = centre + Vector2(std::cos(t), std::sin(t)) * radius;
    }
}

// Position on a circle at degrees clockwise from the top.
Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float t = degrees * Pi / 180.0f;
    // Sine and negated cosine turn the usual angle into a clock angle: 0 degrees gives the point
    // above the centre, 90 the one to its right.
    return centre + Vector2(std::sin(t), -std::cos(t)) * radius;
}

// The outline bends inward at x = 0.27, but each corner can still be seen from the middle, as
// FillPolygon requires.
void Speaker(Canvas& k, Color c) {
    const Vector2 body[] = {{0.10f, 0.37f}, {0.27f, 0.37f}, {0.50f, 0.16f},
                            {0.50f, 0.84f}, {0.27f, 0.63f}, {0.10f, 0.63f}};
    k.FillPolygon(body, c);
}

// The points describe a chevron whose tip is on the left at x = 0.35; the other directions are
// clockwise turns of it about the centre of the square. A turn of 90 degrees moves the tip from
// the left to the top.
void Chevron(Canvas& k, Color c, float degrees) {
    k.PushRotate(degrees, {0.5f, 0.5f});
    const Vector2 points[] = {{0.63f, 0.18f}, {0.35f, 0.5f}, {0.63f, 0.82f}};
    k.DrawPolyline(points, 0.13f, c, LineCap::Round);
    k.PopTransform();
}

void Cross(Canvas& k, Color c, float degrees) {
    // One outline, so a faded cross has no darker middle.
    const float h = 0.075f, lo = 0.14f, hi = 0.86f;
    // Twelve corners walk clockwise around the arms, each arm 2h = 0.15 thick. The inner corners
    // are concave, yet all corners are visible from the centre, so the centroid rule of
    // FillPolygon holds. At 45 degrees the outermost corners land about 0.31 from the centre on
    // each axis, so the turned cross stays inside the square.
    const Vector2 points[] = {{0.5f - h, lo}, {0.5f + h, lo}, {0.5f + h, 0.5f - h},
                              {hi, 0.5f - h}, {hi, 0.5f + h}, {0.5f + h, 0.5f + h},
                              {0.5f + h, hi}, {0.5f - h, hi}, {0.5f - h, 0.5f + h},
                              {lo, 0.5f + h}, {lo, 0.5f - h}, {0.5f - h, 0.5f - h}};
    k.PushRotate(degrees, {0.5f, 0.5f});
    k.FillPolygon(points, c);
    k.PopTransform();
}

void Paint(Canvas& k, IconId icon, Color c) {
    const Vector2 mid{0.5f, 0.5f};
    // There is no default case, so a value that matches no case draws nothing.
    switch (icon) {
        case IconId::Coin:
            k.FillCircle(mid, 0.46f, c);
            k.FillRing(mid, 0.36f, 0.30f, Detail(c));
            // A five-pointed star reaches its full radius upward but only about 0.81 of it
            // downward. Moving its centre down by 0.015 makes it look centred in the coin.
            k.FillStar({0.5f, 0.515f}, 0.17f, 5, 0.45f, Detail(c));
            break;
        case IconId::Lock: {
            std::array<Vector2, 24> shackle;
            for (std::size_t i = 0; i < shackle.size(); ++i) {
                // Angles from Pi to 2 Pi have a negative sine, which is upward here, so the arc
                // runs from (0.3, 0.34) over the top at y = 0.14 to (0.7, 0.34).
                const float t = Pi + Pi * static_cast<float>(i) / static_cast<float>(shackle.size() - 1);
                shackle[i] = Vector2(0.5f, 0.34f) + Vector2(std::cos(t), std::sin(t)) * 0.2f;
            }
            const Vector2 left[] = {{0.3f, 0.5f}, {0.3f, 0.34f}};
            const Vector2 right[] = {{0.7f, 0.34f}, {0.7f, 0.5f}};
            // The legs meet the arc at y = 0.34 with flat ends, so no round caps bulge over the
            // joins. Their lower ends reach y = 0.5, below the body's top edge at 0.46, which
            // leaves no gap there.
            k.DrawLine(left[0], left[1], 0.09f, c, LineCap::Butt);
            k.DrawPolyline(shackle, 0.09f, c, LineCap::Butt);
            k.DrawLine(right[0], right[1], 0.09f, c, LineCap::Butt);
            k.FillRoundedRect({0.17f, 0.46f, 0.66f, 0.46f}, 0.09f, c);
            k.FillCircle({0.5f, 0.64f}, 0.07f, Detail(c));
            k.FillRoundedRect({0.465f, 0.66f, 0.07f, 0.13f}, 0.03f, Detail(c));
            break;
        }
        case IconId::Key:
            // The key is laid out horizontally and then turned 40 degrees anticlockwise as a
            // whole. The shaft starts at x = 0.435, just inside the ring's outer edge at 0.44, and
            // the teeth start 0.005 above the shaft's lower edge, so the parts join without a
            // seam.
            k.PushRotate(-40.0f, mid);
            k.FillRing({0.26f, 0.5f}, 0.18f, 0.085f, c);
            k.FillRect({0.435f, 0.455f, 0.48f, 0.09f}, c);
            k.FillRect({0.70f, 0.54f, 0.08f, 0.13f}, c);
            k.FillRect({0.83f, 0.54f, 0.08f, 0.10f}, c);
            k.PopTransform();
            break;
        case IconId::Gear:
            k.FillRing(mid, 0.36f, 0.16f, c);
            for (int i = 0; i < 8; ++i) {
                k.PushRotate(45.0f * static_cast<float>(i), mid);
                // The tooth ends at y = 0.16 although the ring's topmost point is at 0.14, because
                // the ring has already curved down to about 0.149 at the tooth's sides. A shorter
                // tooth would leave slits at its corners.
                k.FillRoundedRect({0.42f, 0.04f, 0.16f, 0.12f}, CornerRadii(0.03f, 0.03f, 0.0f, 0.0f), c);
                k.PopTransform();
            }
            break;
        case IconId::Home: {
            const Vector2 outline[] = {{0.5f, 0.10f},  {0.93f, 0.49f}, {0.80f, 0.49f}, {0.80f, 0.88f},
                                       {0.20f, 0.88f}, {0.20f, 0.49f}, {0.07f, 0.49f}};
            k.FillPolygon(outline, c);
            k.FillRoundedRect({0.41f, 0.62f, 0.18f, 0.26f}, CornerRadii(0.04f, 0.04f, 0.0f, 0.0f), Detail(c));
            break;
        }
        case IconId::Undo: {
            const Vector2 centre{0.54f, 0.55f};
            const float radius = 0.28f, start = -70.0f;
            k.StrokeArc(centre, radius, 0.1f, start + 8.0f, 160.0f, c, LineCap::Butt);
            // Arrow head at the start, pointing back along the arc.
            const float t = start * Pi / 180.0f;
            // The tangent is the clockwise direction of travel and radial points outward. Both are
            // taken at -70 degrees while the head's base sits at -62, so the head leans along the
            // bend the arc would have followed.
            const Vector2 tangent{std::cos(t), std::sin(t)};
            const Vector2 radial{std::sin(t), -std::cos(t)};
            const Vector2 base = OnCircle(centre, radius, start + 8.0f);
            k.FillTriangle(base + radial * 0.15f, base - radial * 0.15f,
                           base - tangent * 0.2f + radial * 0.02f, c);
            break;
        }
        case IconId::Hint: {
            k.FillCircle({0.5f, 0.40f}, 0.29f, c);
            // The neck's upper corners lie about 0.25 from the bulb's centre, inside its radius of
            // 0.29, so only the lower part of the neck shows.
            const Vector2 neck[] = {{0.32f, 0.58f}, {0.68f, 0.58f}, {0.63f, 0.71f}, {0.37f, 0.71f}};
            k.FillPolygon(neck, c);
            k.FillRoundedRect({0.37f, 0.745f, 0.26f, 0.075f}, 0.035f, c);
            k.FillRoundedRect({0.41f, 0.85f, 0.18f, 0.07f}, 0.035f, c);
            k.StrokeArc({0.5f, 0.40f}, 0.18f, 0.05f, 280.0f, 340.0f, Detail(c), LineCap::Round);
            break;
        }
        case IconId::Skip:
            k.FillTriangle({0.08f, 0.2f}, {0.44f, 0.5f}, {0.08f, 0.8f}, c);
            k.FillTriangle({0.44f, 0.2f}, {0.80f, 0.5f}, {0.44f, 0.8f}, c);
            k.FillRoundedRect({0.81f, 0.2f, 0.1f, 0.6f}, 0.03f, c);
            break;
        case IconId::Timer: {
            const Vector2 centre{0.5f, 0.56f};
            k.FillRing(centre, 0.37f, 0.28f, c);
            k.FillRoundedRect({0.38f, 0.04f, 0.24f, 0.08f}, 0.03f, c);
            k.FillRect({0.455f, 0.11f, 0.09f, 0.09f}, c);
            // The round cap extends the line by 0.04, from 0.405 back to 0.365, which is just
            // inside the ring's outer radius of 0.37 and attaches the side button.
            k.DrawLine(OnCircle(centre, 0.405f, 45.0f), OnCircle(centre, 0.455f, 45.0f), 0.08f, c,
                       LineCap::Round);
            k.DrawLine(centre, OnCircle(centre, 0.17f, 40.0f), 0.075f, c, LineCap::Round);
            k.FillCircle(centre, 0.06f, c);
            break;
        }
        case IconId::Flame: {
            std::array<Vector2, 32> leftSide, rightSide;
            const auto side = [](std::array<Vector2, 32>& out, Vector2 bottom, Vector2 c1, Vector2 c2,
                                 Vector2 tip) {
                for (std::size_t i = 0; i < out.size(); ++i) {
                    out[i] = Cubic(bottom, c1, c2, tip,
                                   static_cast<float>(i) / static_cast<float>(out.size() - 1));
                }
            };
            // Both sides are given the same bottom and tip and have the same number of points, as
            // FillBand requires. The control points alone shape each flank, so moving an end means
            // changing it in both calls.
            side(leftSide, {0.5f, 0.94f}, {0.10f, 0.94f}, {0.10f, 0.46f}, {0.46f, 0.05f});
            side(rightSide, {0.5f, 0.94f}, {0.95f, 0.94f}, {0.92f, 0.40f}, {0.46f, 0.05f});
            k.FillBand(leftSide, rightSide, c);
            side(leftSide, {0.5f, 0.90f}, {0.30f, 0.90f}, {0.28f, 0.68f}, {0.50f, 0.45f});
            side(rightSide, {0.5f, 0.90f}, {0.72f, 0.90f}, {0.74f, 0.66f}, {0.50f, 0.45f});
            k.FillBand(leftSide, rightSide, Detail(c));
            break;
        }
        case IconId::Gift: {
            // The ribbon is the gap down the middle.
            const float gap = 0.05f;
            // The constant is half the ribbon: the left pieces end at 0.5 - 0.05 and the right
            // ones start at 0.5 + 0.05, leaving a strip 0.10 wide.
            k.FillRoundedRect({0.14f, 0.49f, 0.36f - gap, 0.42f}, CornerRadii(0, 0, 0, 0.05f), c);
            k.FillRoundedRect({0.5f + gap, 0.49f, 0.36f - gap, 0.42f}, CornerRadii(0, 0, 0.05f, 0), c);
            k.FillRoundedRect({0.08f, 0.30f, 0.42f - gap, 0.15f}, CornerRadii(0.04f, 0, 0, 0.04f), c);
            k.FillRoundedRect({0.5f + gap, 0.30f, 0.42f - gap, 0.15f}, CornerRadii(0, 0.04f, 0.04f, 0), c);
            // A ring looks the same at any angle, so the turn only moves its centre, here from
            // (0.37, 0.19) to about (0.35, 0.24). The second loop is the mirror image.
            k.PushRotate(-20.0f, {0.5f, 0.27f});
            k.FillRing({0.37f, 0.19f}, 0.11f, 0.05f, c);
            k.PopTransform();
            k.PushRotate(20.0f, {0.5f, 0.27f});
            k.FillRing({0.63f, 0.19f}, 0.11f, 0.05f, c);
            k.PopTransform();
            break;
        }
        case IconId::ChevronLeft:
            Chevron(k, c, 0.0f);
            break;
        case IconId::ChevronRight:
            Chevron(k, c, 180.0f);
            break;
        case IconId::ChevronUp:
            Chevron(k, c, 90.0f);
            break;
        case IconId::ChevronDown:
            Chevron(k, c, -90.0f);
            break;
        case IconId::Star:
            k.FillStar({0.5f, 0.53f}, 0.47f, 5, 0.45f, c);
            break;
        case IconId::Check: {
            const Vector2 points[] = {{0.17f, 0.53f}, {0.40f, 0.75f}, {0.84f, 0.28f}};
            k.DrawPolyline(points, 0.13f, c, LineCap::Round);
            break;
        }
        case IconId::Close:
            Cross(k, c, 45.0f);
            break;
        case IconId::SoundOn:
            Speaker(k, c);
            // Both waves are centred on 90 degrees, which points right, away from the speaker.
            k.StrokeArc({0.5f, 0.5f}, 0.16f, 0.075f, 50.0f, 130.0f, c, LineCap::Round);
            k.StrokeArc({0.5f, 0.5f}, 0.32f, 0.075f, 42.0f, 138.0f, c, LineCap::Round);
            break;
        case IconId::SoundOff:
            Speaker(k, c);
            // The right-hand factor acts first: the cross shrinks about the middle of the square
            // and is then moved right, so its centre lands at (0.75, 0.5). Cross adds its own turn
            // inside this transform.
            k.PushTransform(Affine2D::Translation({0.25f, 0.0f}) *
                            Affine2D::ScalingAround({0.42f, 0.42f}, mid));
            Cross(k, c, 45.0f);
            k.PopTransform();
            break;
        case IconId::Vibration:
            k.StrokeRoundedRect({0.31f, 0.12f, 0.38f, 0.76f}, 0.08f, 0.075f, c);
            k.FillRoundedRect({0.44f, 0.74f, 0.12f, 0.05f}, 0.025f, c);
            for (float side : {-1.0f, 1.0f}) {
                k.DrawLine({0.5f + side * 0.31f, 0.34f}, {0.5f + side * 0.31f, 0.66f}, 0.065f, c,
                           LineCap::Round);
                k.DrawLine({0.5f + side * 0.43f, 0.41f}, {0.5f + side * 0.43f, 0.59f}, 0.065f, c,
                           LineCap::Round);
            }
            break;
        case IconId::Theme:
            k.FillRing(mid, 0.44f, 0.35f, c);
            // From 180 to 360 degrees is the left half. The radius exceeds the ring's inner one by
            // 0.01, so the two overlap and no line shows between them.
            k.FillPie(mid, 0.36f, 180.0f, 360.0f, c);
            break;
        case IconId::Sun:
            k.FillCircle(mid, 0.2f, c);
            for (int i = 0; i < 8; ++i) {
                const float a = 45.0f * static_cast<float>(i);
                // With caps of 0.04 a ray covers 0.27 to 0.46 from the centre, which leaves a gap
                // of 0.07 around the disc.
                k.DrawLine(OnCircle(mid, 0.31f, a), OnCircle(mid, 0.42f, a), 0.08f, c, LineCap::Round);
            }
            break;
        case IconId::Moon: {
            // The crescent left when one disc bites another.
            const Vector2 c1{0.47f, 0.53f}, c2{0.68f, 0.36f};
            const float r1 = 0.39f, r2 = 0.31f;
            const Vector2 d = c2 - c1;
            const float dist = d.Length();
            // Distance from c1, along the line to c2, of the chord through the two crossing
            // points. Here dist is about 0.270, which gives along of about 0.239 and a half chord
            // h of about 0.308. Both crossing points exist only while the circles overlap, so keep
            // that in mind when changing a centre or radius.
            const float along = (r1 * r1 - r2 * r2 + dist * dist) / (2 * dist);
            // The clamp keeps the square root from receiving a negative value.
            const float h = std::sqrt(std::max(0.0f, r1 * r1 - along * along));
            const Vector2 base = c1 + d * (along / dist);
            const Vector2 across = Vector2(-d.y, d.x) * (h / dist);
            const Vector2 p1 = base + across, p2 = base - across;
            std::array<Vector2, 48> outer, inner;
            // Both arcs run from p1 to p2 with 48 points, the form FillBand expects. The outer one
            // takes the side of the first circle away from c2, the inner one the side of the
            // second circle nearest c1; swapping either flag would change the region.
            ArcBetween(c1, r1, p1, p2, c2, false, outer);
            ArcBetween(c2, r2, p1, p2, c1, true, inner);
            k.FillBand(outer, inner, c);
            break;
        }
        case IconId::Settings: {
            const float ys[3] = {0.24f, 0.5f, 0.76f};
            const float knobs[3] = {0.34f, 0.66f, 0.44f};
            for (int i = 0; i < 3; ++i) {
                // The distance covers the knob's radius of 0.1 and the line's cap of 0.035, plus
                // 0.005 to spare, so the lines stop just short of the knob and its middle stays
                // open.
                const float gap = 0.14f;
                k.DrawLine({0.12f, ys[i]}, {knobs[i] - gap, ys[i]}, 0.07f, c, LineCap::Round);
                k.DrawLine({knobs[i] + gap, ys[i]}, {0.88f, ys[i]}, 0.07f, c, LineCap::Round);
                k.FillRing({knobs[i], ys[i]}, 0.1f, 0.04f, c);
            }
            break;
        }
        case IconId::Sparkle:
            k.FillStar({0.44f, 0.56f}, 0.42f, 4, 0.26f, c);
            k.FillStar({0.80f, 0.20f}, 0.16f, 4, 0.3f, c);
            break;
        case IconId::Plus:
            Cross(k, c, 0.0f);
            break;
        case IconId::Minus:
            k.FillRoundedRect({0.14f, 0.425f, 0.72f, 0.15f}, 0.03f, c);
            break;
        case IconId::Multiply:
            Cross(k, c, 45.0f);
            break;
        case IconId::Divide:
            k.FillRoundedRect({0.14f, 0.43f, 0.72f, 0.14f}, 0.03f, c);
            k.FillCircle({0.5f, 0.23f}, 0.09f, c);
            k.FillCircle({0.5f, 0.77f}, 0.09f, c);
            break;
        case IconId::Play:
            k.FillTriangle({0.26f, 0.14f}, {0.86f, 0.5f}, {0.26f, 0.86f}, c);
            break;
        case IconId::Menu:
            for (float y : {0.22f, 0.45f, 0.68f}) k.FillRoundedRect({0.12f, y, 0.76f, 0.1f}, 0.05f, c);
            break;
        case IconId::Chart:
            // The top and height of each bar add up to 0.88, the shared baseline; change both
            // together.
            k.FillRoundedRect({0.12f, 0.52f, 0.19f, 0.36f}, 0.04f, c);
            k.FillRoundedRect({0.405f, 0.32f, 0.19f, 0.56f}, 0.04f, c);
            k.FillRoundedRect({0.69f, 0.12f, 0.19f, 0.76f}, 0.04f, c);
            break;
        case IconId::Mail: {
            k.StrokeRoundedRect({0.08f, 0.2f, 0.84f, 0.6f}, 0.08f, 0.07f, c);
            // The flap's ends lie next to the frame's inner edge, and their round caps run into
            // it, so flap and frame connect.
            const Vector2 flap[] = {{0.16f, 0.30f}, {0.5f, 0.56f}, {0.84f, 0.30f}};
            k.DrawPolyline(flap, 0.07f, c, LineCap::Round);
            break;
        }
        case IconId::Shop: {
            // A shopping bag: its handle, then the body with the handle's two eyelets.
            k.StrokeArc({0.5f, 0.36f}, 0.17f, 0.07f, -90.0f, 90.0f, c, LineCap::Round);
            // The body starts at y = 0.34, above the handle's feet at 0.36, and so covers their
            // round caps.
            k.FillRoundedRect({0.14f, 0.34f, 0.72f, 0.56f}, 0.08f, c);
            k.FillCircle({0.33f, 0.46f}, 0.04f, Detail(c));
            k.FillCircle({0.67f, 0.46f}, 0.04f, Detail(c));
            break;
        }
        case IconId::Map: {
            // A map folded in three, its middle panel turned away from the light.
            const Vector2 left[] = {{0.06f, 0.22f}, {0.36f, 0.10f}, {0.36f, 0.78f}, {0.06f, 0.90f}};
            // Neighbouring panels repeat the same two fold points, so a fold has to be moved in
            // both arrays.
            const Vector2 middle[] = {{0.36f, 0.10f}, {0.64f, 0.22f}, {0.64f, 0.90f}, {0.36f, 0.78f}};
            const Vector2 right[] = {{0.64f, 0.22f}, {0.94f, 0.10f}, {0.94f, 0.78f}, {0.64f, 0.90f}};
            k.FillPolygon(left, c);
            k.FillPolygon(middle, Detail(c));
            k.FillPolygon(right, c);
            break;
        }
        case IconId::Tiles:
            // The step of 0.31 is a tile of 0.26 plus a gap of 0.05. Three columns span 0.06 to
            // 0.94 and two rows 0.215 to 0.785, which centres the grid.
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column)
                    k.FillRoundedRect({0.06f + 0.31f * static_cast<float>(column),
                                       0.215f + 0.31f * static_cast<float>(row), 0.26f, 0.26f},
                                      0.06f, c);
            break;
        case IconId::Steps: {
            const Vector2 outline[] = {{0.10f, 0.88f}, {0.10f, 0.66f}, {0.36f, 0.66f}, {0.36f, 0.42f},
                                       {0.62f, 0.42f}, {0.62f, 0.18f}, {0.90f, 0.18f}, {0.90f, 0.88f}};
            k.FillPolygon(outline, c);
            break;
        }
        case IconId::Hand: {
            // A hand pointing up, the fingertip near the top-left corner.
            k.FillRoundedRect({0.27f, 0.03f, 0.19f, 0.60f}, 0.095f, c);
            k.FillRoundedRect({0.27f, 0.42f, 0.58f, 0.46f}, CornerRadii(0.06f, 0.12f, 0.18f, 0.16f), c);
            k.FillRoundedRect({0.45f, 0.33f, 0.16f, 0.26f}, 0.08f, c);
            k.FillRoundedRect({0.59f, 0.37f, 0.14f, 0.24f}, 0.07f, c);
            k.FillRoundedRect({0.71f, 0.42f, 0.14f, 0.22f}, 0.07f, c);
            // Only the thumb is turned, 38 degrees anticlockwise about a point inside the palm, so
            // it stays attached at its base.
            k.PushRotate(-38.0f, {0.31f, 0.66f});
            k.FillRoundedRect({0.07f, 0.58f, 0.30f, 0.15f}, 0.075f, c);
            k.PopTransform();
            // Each x falls in the narrow overlap of two neighbouring fingers. All shapes share one
            // colour, so these lines are what separates the fingers.
            for (float x : {0.455f, 0.595f, 0.715f})
                k.DrawLine({x, 0.47f}, {x, 0.58f}, 0.025f, Detail(c), LineCap::Round);
            k.FillRoundedRect({0.36f, 0.86f, 0.42f, 0.11f}, 0.03f, Detail(c));
            break;
        }
        case IconId::Help:
            // The hook ends at 180 degrees, the point (0.5, 0.53), which is where the stem begins
            // with the same width; the round caps blend the two into one stroke.
            k.StrokeArc({0.5f, 0.34f}, 0.19f, 0.12f, -75.0f, 180.0f, c, LineCap::Round);
            k.DrawLine({0.5f, 0.53f}, {0.5f, 0.64f}, 0.12f, c, LineCap::Round);
            k.FillCircle({0.5f, 0.83f}, 0.075f, c);
            break;
    }
}

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it. The order is
// that of the enum values.
std::span<const IconId> AllIcons() {
    return Icons;
}

std::string_view IconName(IconId id) {
    const auto index = static_cast<std::size_t>(id);
    // A value past the table yields a fallback name instead of an out-of-range read; a negative
    // one would turn into a huge index and end up there too.
    return index < Names.size() ? Names[index] : std::string_view("Unknown");
}

void PaintIcon(Canvas& canvas, IconId icon, Rect rect, Color color) {
    // Scaling acts before the translation: in a rect at (100, 200) of size 50 by 50, the icon's
    // centre goes to (125, 225). Line widths scale as well, and a rect that is not square
    // stretches the icon.
    canvas.PushTransform(Affine2D::Translation(rect.Min()) * Affine2D::Scaling(rect.Size()));
    Paint(canvas, icon, color);
    canvas.PopTransform();
}

}  // namespace Platform
