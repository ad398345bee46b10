/*
 * Fills triangles and single-colour convex polygons directly into the pixels of a 32-bit SDL
 * surface. Draw cuts an index list into triples for Triangle, while FillConvex takes a whole
 * outline at once. Both orient their edges so the inside is positive, then intersect the edges'
 * bounds on each pixel row into one span of pixel centres. FillSpan paints spans of one colour;
 * Triangle blends pixel by pixel when its vertex colours differ.
 */
#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Edge function of the edge from (x0, y0) to (x1, y1): w = cross(edge, point - start),
// positive inside a triangle of positive area. `inclusive` marks top and left
// edges, which own the pixel centres lying exactly on them.
struct Edge {
    // Coefficients of w = a * x + b * y + c. The sign of a tells which side of a row the edge
    // bounds.
    double a = 0, b = 0, c = 0;
    bool inclusive = false;

    // For the edge (0, 0) to (4, 0), a = 0, b = 4 and c = 0, so the point (1, 1) below it gives 4,
    // inside. As a top edge it is inclusive.
    Edge(double x0, double y0, double x1, double y1) {
        a = y0 - y1;
        b = x1 - x0;
        c = x0 * y1 - x1 * y0;
        // Left edge: the inside lies towards +x; top edge: horizontal with the inside below (+y).
        inclusive = a > 0.0 || (a == 0.0 && b > 0.0);
    }
    double At(double x, double y) const { return a * x + b * y + c; }
};

// std::ceil is a library call on baseline x86-64; values here are small.
inline int Ceil(double v) {
    // The cast truncates towards zero, so only positive fractions need the extra 1: 2.3 gives 3,
    // -1.5 gives -1. The value must fit an int, which is why callers bound it first.
    const int t = static_cast<int>(v);
    return t + (static_cast<double>(t) < v ? 1 : 0);
}

// Mixes a colour over dst with weights that add up to 255, so no channel can exceed 255. The 127
// rounds to nearest: 255 over 0 at alpha 128 gives 32767 / 255 = 128. The alpha stored in dst is
// ignored and the result is written opaque.
inline Uint32 Blend(Uint32 dst, int r, int g, int b, int alpha) {
    const int inv = 255 - alpha;
    const int dr = static_cast<int>((dst >> 16) & 0xFF), dg = static_cast<int>((dst >> 8) & 0xFF),
              db = static_cast<int>(dst & 0xFF);
    const int outR = (r * alpha + dr * inv + 127) / 255;
    const int outG = (g * alpha + dg * inv + 127) / 255;
    const int outB = (b * alpha + db * inv + 127) / 255;
    return 0xFF000000u | (static_cast<Uint32>(outR) << 16) | (static_cast<Uint32>(outG) << 8) |
           static_cast<Uint32>(outB);
}

// Both xs and xe are painted, hence the + 1 for std::fill; an opaque colour skips the blend.
void FillSpan(Uint32* row, int xs, int xe, const SDL_Color& c) {
    if (c.a == 255) {
        const Uint32 solid = 0xFF000000u | (static_cast<Uint32>(c.r) << 16) |
                             (static_cast<Uint32>(c.g) << 8) | static_cast<Uint32>(c.b);
        std::fill(row + xs, row + xe + 1, solid);
    } else {
        for (int x = xs; x <= xe; ++x) row[x] = Blend(row[x], c.r, c.g, c.b, c.a);
    }
}

}  // namespace

// Takes the outline as count indices in order, in either winding, closing from the last back to
// the first. The first vertex's colour fills the whole shape. The outline must be convex, because
// each row is filled as a single span.
void SoftwareRasterizer::FillConvex(const SDL_Vertex* vertices, const int* indices, int count,
                                    const SDL_Rect& clip) {
    if (!Supports(_target) || count < 3) return;
    const SDL_Color color = vertices[indices[0]].color;
    if (color.a == 0) return;
    SDL_Rect bounds{0, 0, _target->w, _target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &bounds, &area)) return;

    // Shoelace sum: its sign gives the winding, and zero means there is nothing to fill.
    double twiceArea = 0.0;
    float minX = vertices[indices[0]].position.x, maxX = minX;
    float minY = vertices[indices[0]].position.y, maxY = minY;
    for (int k = 0; k < count; ++k) {
        const SDL_FPoint& p = vertices[indices[k]].position;
        const SDL_FPoint& q = vertices[indices[(k + 1) % count]].position;
        twiceArea += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // NaN or infinite coordinates also end here, before they reach the conversions to int below.
    if (twiceArea == 0.0 || !std::isfinite(twiceArea)) return;
    // The box may be one pixel too wide: minX 2.7 gives column 2, whose centre 2.5 lies outside.
    // The row spans trim that.
    const int x0 = std::max(area.x, static_cast<int>(std::floor(minX - 0.5f)));
    const int x1 = std::min(area.x + area.w - 1, static_cast<int>(std::ceil(maxX - 0.5f)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(minY - 0.5f)));
    const int y1 = std::min(area.y + area.h - 1, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;

    // Edges oriented so that the inside is positive, as in Triangle; zero-length ones carry no bound.
    _edges.clear();
    for (int k = 0; k < count; ++k) {
        const SDL_FPoint& p = vertices[indices[k]].position;
        const SDL_FPoint& q = vertices[indices[(k + 1) % count]].position;
        if (p.x == q.x && p.y == q.y) continue;
        // A negative area means the opposite winding, so swapping the ends makes the inside
        // positive again.
        const Edge e = twiceArea > 0.0 ? Edge(p.x, p.y, q.x, q.y) : Edge(q.x, q.y, p.x, p.y);
        _edges.push_back({e.a, e.b, e.c, e.a != 0.0 ? 1.0 / e.a : 0.0, e.inclusive});
    }
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        // Starting just beyond the box keeps both bounds small enough for Ceil without cutting off
        // a column of the box.
        double lo = x0 - 1.0, hi = x1 + 2.0;
        bool empty = false;
        for (const RowEdge& e : _edges) {
            // With y fixed, the edge function is a * x + rest, which crosses zero at x = -rest /
            // a. A horizontal edge has no crossing and accepts or rejects the whole row.
            const double rest = e.b * py + e.c;
            if (e.a > 0.0) {
                lo = std::max(lo, -rest * e.inverseA);
            } else if (e.a < 0.0) {
                hi = std::min(hi, -rest * e.inverseA);
            } else if (rest < 0.0 || (rest == 0.0 && !e.inclusive)) {
                empty = true;
                break;
            }
        }
        if (empty || lo >= hi) continue;
        // Keeps the centres with lo <= x + 0.5 < hi. For lo 2.5 and hi 5.5 that is pixels 2 to 4:
        // centre 2.5 belongs to this shape, 5.5 to the neighbour.
        const int xs = std::max(x0, Ceil(lo - 0.5));
        const int xe = std::min(x1, Ceil(hi - 0.5) - 1);
        if (xs > xe) continue;
        FillSpan(reinterpret_cast<Uint32*>(static_cast<Uint8*>(_target->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * _target->pitch),
                 xs, xe, color);
    }
}

// Both formats hold red, green and blue at bits 16, 8 and 0, the layout that Blend and FillSpan
// hard-code.
bool SoftwareRasterizer::Supports(const SDL_Surface* surface) {
    return surface && surface->format &&
           (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
            surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

// Triangles are painted in index order, so later ones blend over earlier ones. One or two leftover
// indices are ignored.
void SoftwareRasterizer::Draw(const SDL_Vertex* vertices, const int* indices, int indexCount,
                              const SDL_Rect& clip) {
    if (!Supports(_target)) return;
    SDL_Rect bounds{0, 0, _target->w, _target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &bounds, &area)) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        Triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], area);
    }
}

// The clip must already lie within the surface, as Draw ensures, because rows are addressed
// without another bounds check.
void SoftwareRasterizer::Triangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                                  const SDL_Rect& clip) {
    const SDL_Vertex* p[3] = {&v0, &v1, &v2};
    // Twice the signed area, which is also the value of each edge function at its opposite vertex
    // once the winding is positive.
    double area = (static_cast<double>(v1.position.x) - v0.position.x) *
                      (static_cast<double>(v2.position.y) - v0.position.y) -
                  (static_cast<double>(v1.position.y) - v0.position.y) *
                      (static_cast<double>(v2.position.x) - v0.position.x);
    if (area == 0.0 || !std::isfinite(area)) return;
    // Swapping two vertices reverses the winding; colours follow because they are read through p
    // as well.
    if (area < 0.0) {
        std::swap(p[1], p[2]);
        area = -area;
    }
    // Edge i is the one opposite vertex i; its function over the area is that vertex's barycentric weight.
    const Edge edges[3] = {
        Edge(p[1]->position.x, p[1]->position.y, p[2]->position.x, p[2]->position.y),
        Edge(p[2]->position.x, p[2]->position.y, p[0]->position.x, p[0]->position.y),
        Edge(p[0]->position.x, p[0]->position.y, p[1]->position.x, p[1]->position.y),
    };

    const float minX = std::min({p[0]->position.x, p[1]->position.x, p[2]->position.x});
    const float maxX = std::max({p[0]->position.x, p[1]->position.x, p[2]->position.x});
    const float minY = std::min({p[0]->position.y, p[1]->position.y, p[2]->position.y});
    const float maxY = std::max({p[0]->position.y, p[1]->position.y, p[2]->position.y});
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(minX - 0.5f)));
    const int x1 = std::min(clip.x + clip.w - 1, static_cast<int>(std::ceil(maxX - 0.5f)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(minY - 0.5f)));
    const int y1 = std::min(clip.y + clip.h - 1, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;

    const SDL_Color& c0 = p[0]->color;
    const SDL_Color& c1 = p[1]->color;
    const SDL_Color& c2 = p[2]->color;
    const bool uniform = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b &&
                         c0.b == c2.b && c0.a == c1.a && c0.a == c2.a;
    if (uniform && c0.a == 0) return;

    // Edges with a > 0 bound a row on the left and own the pixel centres on them
    // (top-left rule); edges with a < 0 bound it on the right and do not. A shared
    // edge appears negated in its neighbour, and negation is exact, so both compute
    // the very same boundary and every pixel centre goes to exactly one of them.
    double inverseA[3];
    for (int i = 0; i < 3; ++i) inverseA[i] = edges[i].a != 0.0 ? 1.0 / edges[i].a : 0.0;

    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        double lo = -1e300, hi = 1e300;
        bool empty = false;
        for (int i = 0; i < 3; ++i) {
            const Edge& e = edges[i];
            const double rest = e.b * py + e.c;
            if (e.a > 0.0) {
                // For an edge from (2, 4) to (2, 0), a = 4 and rest = -8, so lo becomes 2.
                lo = std::max(lo, -rest * inverseA[i]);
            } else if (e.a < 0.0) {
                hi = std::min(hi, -rest * inverseA[i]);
            } else if (rest < 0.0 || (rest == 0.0 && !e.inclusive)) {
                empty = true;
            }
        }
        if (empty || lo >= hi) continue;
        // Centres x + 0.5 with lo <= x + 0.5 < hi, within the box.
        lo = std::max(lo, x0 - 1.0);
        hi = std::min(hi, x1 + 2.0);
        // The clamps above come first because a nearly horizontal edge can put its crossing far
        // outside the range of int.
        const int xs = std::max(x0, Ceil(lo - 0.5));
        const int xe = std::min(x1, Ceil(hi - 0.5) - 1);
        if (xs > xe) continue;

        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_target->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * _target->pitch);
        if (uniform) {
            FillSpan(row, xs, xe, c0);
            continue;
        }
        // Barycentric weights step linearly along the row.
        const double px = xs + 0.5;
        // Dividing by the area makes the weights add up to 1, so the third follows from the other
        // two. They are computed afresh for each row, so rounding from the steps does not build up
        // down the triangle.
        double w0 = edges[0].At(px, py) / area, w1 = edges[1].At(px, py) / area;
        const double d0 = edges[0].a / area, d1 = edges[1].a / area;
        for (int x = xs; x <= xe; ++x, w0 += d0, w1 += d1) {
            // Rounding in the steps can push a weight slightly outside 0 to 1 near an edge;
            // unclamped, it could give a negative channel.
            const double l0 = std::clamp(w0, 0.0, 1.0), l1 = std::clamp(w1, 0.0, 1.0);
            const double l2 = std::clamp(1.0 - w0 - w1, 0.0, 1.0);
            const auto mix = [&](Uint8 a, Uint8 b, Uint8 c) {
                return static_cast<int>(a * l0 + b * l1 + c * l2 + 0.5);
            };
            // Clamped weights can add up to slightly more than 1, so each mixed channel is capped
            // at 255.
            const int alpha = std::min(255, mix(c0.a, c1.a, c2.a));
            if (alpha <= 0) continue;
            row[x] = Blend(row[x], std::min(255, mix(c0.r, c1.r, c2.r)), std::min(255, mix(c0.g, c1.g, c2.g)),
                           std::min(255, mix(c0.b, c1.b, c2.b)), alpha);
        }
    }
}

}  // namespace Platform
