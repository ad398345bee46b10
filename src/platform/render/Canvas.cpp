/*
 * Turns rectangles, arcs, strokes, stars, polygons and lines of text into anti-aliased triangles
 * and textured quads for an SDL renderer. A shape method builds points, boundary loops and
 * triangles in the shared _mesh in local coordinates; Emit maps them to output pixels, adds a
 * fading edge ring and queues them. Flush hands the queue to the software rasteriser if there is
 * one, otherwise to SDL. Text goes out as textures, so the queue is flushed before it to keep the
 * painting order. Transforms, clips and opacities are stacks whose top already includes the levels
 * below, and Begin resets them. The clip set by the constructor is empty, so nothing shows until
 * Begin has run.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/render/IconPainter.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/render/TextRenderer.h"

namespace Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Feather = 0.5f;       // half the anti-aliasing ramp, in output pixels
// Limits the offset of a corner point to 4 * Feather, or 2 pixels; without a limit, a needle-thin
// corner would throw its feather point far outside the shape.
constexpr float MaxMiter = 4.0f;      // sharp corners keep a bounded feather
constexpr float ArcTolerance = 0.2f;  // largest gap between a true arc and its segments, pixels
// Emit and PushTriangle flush before an addition would pass this count. A single mesh larger than
// the limit still goes out whole, as one batch of its own.
constexpr std::size_t MaxBatchVertices = 60000;
// The tests compare a cross product, which is twice the area, so the threshold in use is
// MinTriangleArea * 2 = 0.04.
constexpr float MinTriangleArea = 0.02f;  // square output pixels

float Radians(float degrees) {
    return degrees * Pi / 180.0f;
}
// Degrees clockwise from the top -> angle of the screen's (cos, sin) direction.
float FromTop(float degrees) {
    // 0 gives -90 degrees, the direction (0, -1), which is up on screen; 90 gives 0 degrees, the
    // direction (1, 0), which is right.
    return Radians(degrees - 90.0f);
}

float Dot(Vector2 p, Vector2 q) {
    return p.x * q.x + p.y * q.y;
}
// Twice the signed area of the triangle spanned by p and q. With y growing downwards it is
// positive when q lies clockwise from p on screen: (1, 0) and (0, 1) give +1.
float Cross(Vector2 p, Vector2 q) {
    return p.x * q.y - p.y * q.x;
}
// Quarter turn, clockwise on screen: (1, 0) becomes (0, 1), which points down.
Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}
// A vector of almost no length becomes exactly zero instead of being divided by a tiny number.
// DrawPolyline compares against that zero to detect a line folding back on itself.
Vector2 Normalized(Vector2 v) {
    const float len = v.Length();
    return len > 1e-12f ? v / len : Vector2{};
}

// Blends colour as well as position, so cutting through a feather keeps its alpha ramp: alpha 200
// towards 0 at t = 0.25 gives 150.
SDL_Vertex Lerp(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    auto mix = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    SDL_Vertex v;
    v.position = {p.position.x + (q.position.x - p.position.x) * t,
                  p.position.y + (q.position.y - p.position.y) * t};
    v.color = {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b),
               mix(p.color.a, q.color.a)};
    v.tex_coord = {p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t,
                   p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t};
    return v;
}

// Compares only the signs of successive turns. Straight runs and repeated points turn by zero and
// are skipped, and an outline without any turn at all returns false.
bool IsConvex(std::span<const Vector2> points) {
    const std::size_t n = points.size();
    float sign = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        const float turn = Cross(b - a, c - b);
        if (turn == 0.0f) continue;
        if (sign == 0.0f) sign = turn;
        if ((turn > 0.0f) != (sign > 0.0f)) return false;
    }
    return sign != 0.0f;
}

bool ClipIsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Largest centred square: a 100 x 40 rect at x = 0 gives side 40 starting at x = 30.
Rect FitSquare(Rect r) {
    const float side = std::min(r.width, r.height);
    return {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
}

CornerRadii ClampRadii(CornerRadii r, Rect rect) {
    // A radius may reach half the shorter side, so two corners on one side can meet but not
    // overlap: 100 x 40 limits a radius of 50 to 20. The outer max keeps the upper bound from
    // going below zero, which std::clamp does not allow.
    const float limit = std::max(0.0f, std::min(rect.width, rect.height) * 0.5f);
    auto clamp = [limit](float v) { return std::clamp(v, 0.0f, limit); };
    return {clamp(r.topLeft), clamp(r.topRight), clamp(r.bottomRight), clamp(r.bottomLeft)};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, SDL_Surface* target)
    : _renderer(renderer), _text(std::make_unique<TextRenderer>(renderer)) {
    // Whether _raster exists decides the drawing path in Flush, and whether Emit may queue whole
    // convex polygons.
    if (SoftwareRasterizer::Supports(target)) _raster = std::make_unique<SoftwareRasterizer>(target);
    _transforms.push_back(Affine2D::Identity());
    _opacities.push_back(1.0f);
    _clips.push_back({0, 0, 0, 0});
    _vertices.reserve(4096);
    _indices.reserve(8192);
}

// Destroying the unique_ptr members needs the complete TextRenderer and SoftwareRasterizer types,
// which the includes of this source file provide.
Canvas::~Canvas() = default;

// ---------------------------------------------------------------- frame and state

void Canvas::Begin(const Letterbox& box) {
    // Geometry still queued from before is dropped, not drawn, so a frame has to be flushed before
    // the next Begin.
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _polygonIndices.clear();
    _box = box;
    // The scale applies first, then the offset. With scale 2 and offset (100, 0), the design point
    // (10, 10) lands on output pixel (120, 20).
    _transforms.assign(1, Affine2D::Translation(box.offset) * Affine2D::Scaling({box.scale, box.scale}));
    _opacities.assign(1, 1.0f);
    const Rect area = box.DesignRect();
    // Rounds outwards so that partly covered border pixels stay inside: an area from 0.5 to 100.5
    // gives a clip from 0 to 101.
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.x + area.width));
    const int y1 = static_cast<int>(std::ceil(area.y + area.height));
    _clips.assign(1, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    ApplyClip();
    _maskPieces = 0;
    _stats = {};
}

void Canvas::AddTriangleIndices(int a, int b, int c) {
    // Successive triangles share one command. A polygon in between starts a new one, because Flush
    // replays commands in order and later shapes must cover earlier ones.
    if (_commands.empty() || _commands.back().polygon) {
        _commands.push_back({false, static_cast<int>(_indices.size()), 0});
    }
    _indices.insert(_indices.end(), {a, b, c});
    _commands.back().count += 3;
}

void Canvas::Flush() {
    // Without a renderer the queue is still emptied, so it cannot grow from call to call.
    if (_commands.empty() || !_renderer) {
        _vertices.clear();
        _indices.clear();
        _commands.clear();
        _polygonIndices.clear();
        return;
    }
    // The rasteriser takes the clip as an argument here, at drawing time, while queued shapes were
    // added earlier. This is why PushClip and PopClip flush before they change the stack.
    if (_raster) {
        // Whatever the renderer has queued (clears, text) lands first.
        SDL_RenderFlush(_renderer);
        for (const Command& command : _commands) {
            if (command.polygon) {
                _raster->FillConvex(_vertices.data(), _polygonIndices.data() + command.first, command.count,
                                    _clips.back());
            } else {
                _raster->Draw(_vertices.data(), _indices.data() + command.first, command.count,
                              _clips.back());
            }
        }
    } else {
        // The whole index list can go out in one call because polygon commands are queued only
        // when _raster exists; on this path the queue holds nothing but triangles.
        SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }
    _stats.batches++;
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _polygonIndices.clear();
}

void Canvas::PushTransform(const Affine2D& local) {
    // The local map applies first, then whatever was in force. The stored result is already
    // combined, so popping one entry restores the parent exactly.
    _transforms.push_back(_transforms.back() * local);
}

void Canvas::PopTransform() {
    // The bottom entry, set by Begin, stays in place, so an unmatched pop does nothing and
    // Transform() has a value to return.
    if (_transforms.size() > 1) _transforms.pop_back();
}

void Canvas::PushClip(Rect rect) {
    // A clip is an upright pixel rectangle. Under rotation or shear the bounding box of the four
    // mapped corners is used, which lets through more than the rotated rect itself.
    const Affine2D& m = Transform();
    const Vector2 corners[4] = {m.Apply(rect.Min()), m.Apply({rect.x + rect.width, rect.y}),
                                m.Apply(rect.Max()), m.Apply({rect.x, rect.y + rect.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const SDL_Rect& top = _clips.back();
    // Edges round to the nearest pixel and are then cut to the parent clip. With a parent from 0
    // to 100, a child from 90.4 to 120 becomes 90 to 100, 10 pixels wide.
    const int x0 = std::max(top.x, static_cast<int>(std::floor(minX + 0.5f)));
    const int y0 = std::max(top.y, static_cast<int>(std::floor(minY + 0.5f)));
    const int x1 = std::min(top.x + top.w, static_cast<int>(std::floor(maxX + 0.5f)));
    const int y1 = std::min(top.y + top.h, static_cast<int>(std::floor(maxY + 0.5f)));
    // Shapes already queued belong to the old clip and have to be drawn before the new one is in
    // force.
    Flush();
    // Rects that do not overlap would give a negative size; zero marks the clip as empty, and Emit
    // and DrawTextureQuad then skip their work.
    _clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void Canvas::PopClip() {
    if (_clips.size() <= 1) return;
    // Must come before pop_back, since Flush reads the clip from the top of the stack.
    Flush();
    _clips.pop_back();
    ApplyClip();
}

// Passes the top clip to the SDL renderer, which needs it for text and for SDL_RenderGeometry. The
// software rasteriser gets its clip from Flush instead.
void Canvas::ApplyClip() {
    if (!_renderer) return;
    const SDL_Rect& clip = _clips.back();
    if (clip.w <= 0 || clip.h <= 0) {
        // Nothing is drawn under an empty clip; a rect off the target keeps the renderer from drawing anyway.
        const SDL_Rect nowhere{-10, -10, 1, 1};
        SDL_RenderSetClipRect(_renderer, &nowhere);
    } else {
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

void Canvas::PushOpacity(float opacity) {
    // Stored as a running product, so nested levels multiply: 0.5 inside 0.5 gives 0.25.
    _opacities.push_back(_opacities.back() * std::clamp(opacity, 0.0f, 1.0f));
}

void Canvas::PopOpacity() {
    if (_opacities.size() > 1) _opacities.pop_back();
}

SDL_Color Canvas::ToSdl(Color color) const {
    return {color.R8(), color.G8(), color.B8(), color.WithAlpha(color.a * Opacity()).A8()};
}

// ---------------------------------------------------------------- tessellation

int Canvas::Segments(float radius, float sweepRadians) const {
    // Meshes are built in local units, but smoothness is judged in output pixels, so the radius is
    // scaled by the longer of the two transformed axes.
    const Affine2D& m = Transform();
    const float axisScale = std::max(Vector2(m.a, m.b).Length(), Vector2(m.c, m.d).Length());
    const float r = std::fabs(radius) * axisScale;
    const float sweep = std::fabs(sweepRadians);
    float step = Pi / 2.0f;
    // A chord over angle s strays from its arc by r * (1 - cos(s / 2)); solving that for
    // ArcTolerance gives this step. For r = 10 it is about 0.4 radians, so a full circle takes 16
    // segments. Radii at or below the tolerance skip the formula, as acos would leave its domain
    // for very small ones.
    if (r > ArcTolerance) step = std::min(step, 2.0f * std::acos(1.0f - ArcTolerance / r));
    // At least one segment per 45 degrees, so a tiny full circle still gets 8.
    const int minimum = std::max(1, static_cast<int>(std::ceil(sweep / (Pi / 4.0f))));
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), minimum, 512);
}

void Canvas::AddArc(Vector2 center, float rx, float ry, float fromRadians, float toRadians, int segments,
                    bool includeEnd) {
    // A full circle leaves out its end point, which would repeat the first. An open arc keeps it
    // and adds segments + 1 points.
    const int last = includeEnd ? segments : segments - 1;
    for (int i = 0; i <= last; ++i) {
        const float t = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / segments;
        _mesh.Add({center.x + rx * std::cos(t), center.y + ry * std::sin(t)});
    }
}

void Canvas::AddRoundedRectLoop(Rect rect, CornerRadii radii, const int* segmentsPerCorner) {
    // Walks the outline clockwise on screen from the left end of the top left corner. The starting
    // angles are where each quarter arc begins: Pi points left, 1.5 Pi up, 0 right and 0.5 Pi
    // down.
    const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
    struct Corner {
        Vector2 center;
        float radius;
        float from;
    };
    const Corner corners[4] = {
        {{left + radii.topLeft, top + radii.topLeft}, radii.topLeft, Pi},
        {{right - radii.topRight, top + radii.topRight}, radii.topRight, 1.5f * Pi},
        {{right - radii.bottomRight, bottom - radii.bottomRight}, radii.bottomRight, 0.0f},
        {{left + radii.bottomLeft, bottom - radii.bottomLeft}, radii.bottomLeft, 0.5f * Pi},
    };
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        if (segmentsPerCorner[i] <= 0) {
            // With a radius of zero the centre is the corner itself, so a single point is enough.
            _mesh.Add(c.center);
        } else {
            AddArc(c.center, c.radius, c.radius, c.from, c.from + 0.5f * Pi, segmentsPerCorner[i], true);
        }
    }
}

// Shared last step of the shape methods: reads _mesh, transforms and feathers it, then queues the
// result. It also changes _mesh by setting the count of flat loops to zero, so the mesh must be
// rebuilt before another Emit.
void Canvas::Emit(Color color) {
    const std::size_t n = _mesh.points.size();
    if (n < 3 || _mesh.triangles.empty() || !_renderer || ClipIsEmpty(_clips.back())) return;
    const SDL_Color solid = ToSdl(color);
    if (solid.a == 0) return;
    const Affine2D& m = Transform();
    // A map that flattens the plane leaves no area to fill.
    if (m.Determinant() == 0.0f) return;

    _out.resize(n);
    for (std::size_t i = 0; i < n; ++i) _out[i] = m.Apply(_mesh.points[i]);
    _offsets.assign(n, Vector2{});
    // -1 marks points outside any boundary loop, such as the centre of a fan. They keep a zero
    // offset and get no feather point.
    _featherIndex.assign(n, -1);

    // Each boundary moves half a pixel inwards and gains a ring fading out half a pixel beyond it.
    int featherCount = 0;
    for (Mesh::Loop& loop : _mesh.loops) {
        float area = 0.0f;
        for (int k = 0; k < loop.count; ++k) {
            // Shoelace sum over the transformed points: twice the area, positive for a loop
            // running clockwise on screen.
            area += Cross(_out[loop.first + k], _out[loop.first + (k + 1) % loop.count]);
        }
        if (std::fabs(area) < 1e-6f) {
            loop.count = 0;  // degenerate: no visible edge to smooth
            continue;
        }
        // Makes the normals below point away from the filled area, whichever way the loop runs and
        // even under a mirroring transform. For a hole the filled area lies outside the loop, so
        // the sign flips.
        const float side = (area > 0.0f ? 1.0f : -1.0f) * (loop.hole ? -1.0f : 1.0f);
        for (int k = 0; k < loop.count; ++k) {
            const int i = loop.first + k;
            const Vector2 p = _out[i];
            Vector2 prev = p, next = p;
            // Looks past coincident points for a neighbour that gives a direction. Points stacked
            // on one corner, as in the inner loop of a rounded outline, thus find the same
            // neighbours and move together.
            for (int step = 1; step < loop.count; ++step) {
                prev = _out[loop.first + (k - step + loop.count) % loop.count];
                if (Dot(prev - p, prev - p) > 1e-8f) break;
            }
            for (int step = 1; step < loop.count; ++step) {
                next = _out[loop.first + (k + step) % loop.count];
                if (Dot(next - p, next - p) > 1e-8f) break;
            }
            const Vector2 e1 = Normalized(p - prev), e2 = Normalized(next - p);
            const Vector2 n1 = Vector2(e1.y, -e1.x) * side, n2 = Vector2(e2.y, -e2.x) * side;
            Vector2 dir = n1 + n2;
            const float len = dir.Length();
            float miter = 1.0f;
            // The two edges fold straight back on each other, so their normals cancel and there is
            // no bisector to normalise.
            if (len < 1e-3f) {
                dir = n1;
            } else {
                dir = dir / len;
                // Moving an edge by Feather takes a longer move along the bisector, by 1 / cos of
                // the half angle. At the top left corner of a rect, n1 = (-1, 0) and dir =
                // (-0.707, -0.707) give 1.414, hence an offset of (-0.5, -0.5).
                miter = 1.0f / std::max(Dot(dir, n1), 1.0f / MaxMiter);
            }
            _offsets[i] = dir * (Feather * miter);
            // Feather points are numbered after the n mesh points, matching the layout of _scratch
            // below.
            _featherIndex[i] = static_cast<int>(n) + featherCount++;
        }
    }

    // The first n entries are the mesh points pulled inwards at full alpha; the rest are the same
    // boundary points pushed outwards with alpha 0. The colour channels stay equal, so only the
    // alpha fades.
    _scratch.resize(n + static_cast<std::size_t>(featherCount));
    SDL_Color faded = solid;
    faded.a = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = _out[i] - _offsets[i];
        _scratch[i] = SDL_Vertex{{p.x, p.y}, solid, {0.0f, 0.0f}};
        if (_featherIndex[i] >= 0) {
            const Vector2 f = _out[i] + _offsets[i];
            _scratch[static_cast<std::size_t>(_featherIndex[i])] =
                SDL_Vertex{{f.x, f.y}, faded, {0.0f, 0.0f}};
        }
    }

    int base = 0;
    if (_maskPieces == 0) {
        // Flush empties _vertices, so it has to run before base is read. With a mask active this
        // step is skipped, because PushTriangle adds its own clipped vertices.
        if (_vertices.size() + _scratch.size() > MaxBatchVertices) Flush();
        base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), _scratch.begin(), _scratch.end());
    }
    const auto emitTriangle = [this, base](int x, int y, int z) {
        if (_maskPieces > 0) {
            PushTriangle(_scratch[static_cast<std::size_t>(x)], _scratch[static_cast<std::size_t>(y)],
                         _scratch[static_cast<std::size_t>(z)]);
        } else {
            const SDL_FPoint& p0 = _scratch[static_cast<std::size_t>(x)].position;
            const SDL_FPoint& p1 = _scratch[static_cast<std::size_t>(y)].position;
            const SDL_FPoint& p2 = _scratch[static_cast<std::size_t>(z)].position;
            const float area2 = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
            if (std::fabs(area2) < MinTriangleArea * 2.0f) return;
            AddTriangleIndices(x + base, y + base, z + base);
        }
        _stats.triangles++;
    };

    // The rasteriser fills a convex interior row by row in one go instead of as a fan.
    if (_raster && _maskPieces == 0 && _mesh.convex && _mesh.loops.size() == 1 && _mesh.loops[0].count >= 3) {
        const Mesh::Loop& loop = _mesh.loops[0];
        // Only the boundary points are listed; the centre vertex of a fan stays unused on this
        // path. The feather triangles that follow open a new triangle command.
        _commands.push_back({true, static_cast<int>(_polygonIndices.size()), loop.count});
        for (int k = 0; k < loop.count; ++k) _polygonIndices.push_back(base + loop.first + k);
        _stats.triangles += loop.count - 2;
    } else {
        for (std::size_t t = 0; t + 2 < _mesh.triangles.size(); t += 3) {
            emitTriangle(_mesh.triangles[t], _mesh.triangles[t + 1], _mesh.triangles[t + 2]);
        }
    }
    for (const Mesh::Loop& loop : _mesh.loops) {
        for (int k = 0; k < loop.count; ++k) {
            const int i = loop.first + k, j = loop.first + (k + 1) % loop.count;
            // Each boundary edge gets a quad, split in two, from the solid inner points i and j to
            // their transparent partners. Flat loops have a count of zero by now, so an index of
            // -1 is not reached.
            emitTriangle(i, j, _featherIndex[j]);
            emitTriangle(i, _featherIndex[j], _featherIndex[i]);
        }
    }
}

// Cuts a triangle by each mask piece in turn, one half-plane after another, and queues what is
// left as a fan. The feather was added before the cut, so the mask's own edges are hard, while the
// shape's outline keeps its ramp.
void Canvas::PushTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    for (int piece = 0; piece < _maskPieces; ++piece) {
        // Cutting a triangle by a half-plane adds at most one corner, so the two planes of a
        // radial piece leave at most five.
        SDL_Vertex poly[8] = {a, b, c};
        int count = 3;
        const MaskPiece& mask = _mask[piece];
        for (int p = 0; p < mask.planeCount && count > 0; ++p) {
            const Plane& plane = mask.planes[p];
            SDL_Vertex clipped[8];
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                const SDL_Vertex& u = poly[i];
                const SDL_Vertex& v = poly[(i + 1) % count];
                // Points within a hair of the plane count as on it, so cuts through a
                // vertex leave no sliver behind.
                const auto distance = [&plane](const SDL_Vertex& w) {
                    const float d = Dot(Vector2(w.position.x, w.position.y) - plane.point, plane.normal);
                    return std::fabs(d) < 1e-3f ? 0.0f : d;
                };
                const float du = distance(u), dv = distance(v);
                if (du >= 0.0f) clipped[kept++] = u;
                if (((du > 0.0f && dv < 0.0f) || (du < 0.0f && dv > 0.0f)) && kept < 8) {
                    // The fraction of the way from u to the crossing: distances 3 and -1 give 3 /
                    // 4 = 0.75.
                    clipped[kept++] = Lerp(u, v, du / (du - dv));
                }
            }
            count = kept;
            std::copy(clipped, clipped + kept, poly);
        }
        if (count < 3) continue;
        // Has to happen before base is taken, because a flush restarts the vertex numbering at
        // zero.
        if (_vertices.size() + 8 > MaxBatchVertices) Flush();
        const int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), poly, poly + count);
        for (int i = 1; i + 1 < count; ++i) {
            // The rasteriser's colour interpolation overflows on near-empty triangles; they cover nothing
            // anyway.
            const Vector2 p0(poly[0].position.x, poly[0].position.y);
            const Vector2 e1 = Vector2(poly[i].position.x, poly[i].position.y) - p0;
            const Vector2 e2 = Vector2(poly[i + 1].position.x, poly[i + 1].position.y) - p0;
            if (std::fabs(Cross(e1, e2)) < MinTriangleArea * 2.0f) continue;
            AddTriangleIndices(base, base + i, base + i + 1);
        }
    }
}

// Describes the visible part of rect as half-planes in output space, using the transform in force
// at this moment. Emit cuts its triangles against them while queuing, so unlike a clip change this
// needs no flush. The mask stays active until it is cleared or set again.
void Canvas::SetMask(const ImageFill& fill, Rect rect) {
    _maskPieces = 0;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    const Affine2D& m = Transform();
    const Affine2D inv = m.Inverse();
    // Normals go through the inverse transpose, which keeps them perpendicular to the line under
    // uneven scale or shear. They are not normalised, so the distances in PushTriangle come out in
    // local units.
    const auto plane = [&](Vector2 point, Vector2 normal) {
        return Plane{m.Apply(point),
                     {inv.a * normal.x + inv.b * normal.y, inv.c * normal.x + inv.d * normal.y}};
    };
    switch (fill.method) {
        case FillMethod::None:
            return;
        case FillMethod::Horizontal:
            _mask[0].planeCount = 1;
            // The normal points to the side that is kept. For x = 0, width 100 and amount 0.25,
            // the plain fill keeps x <= 25 and the reversed one keeps x >= 75.
            _mask[0].planes[0] = fill.reverse
                                     ? plane({rect.x + rect.width * (1.0f - amount), 0.0f}, {1.0f, 0.0f})
                                     : plane({rect.x + rect.width * amount, 0.0f}, {-1.0f, 0.0f});
            _maskPieces = 1;
            return;
        case FillMethod::Vertical:
            _mask[0].planeCount = 1;
            // The plain fill rises from the bottom: height 100 and amount 0.25 keep y >= 75.
            // Reversed, it comes down from the top and keeps y <= 25.
            _mask[0].planes[0] = fill.reverse
                                     ? plane({0.0f, rect.y + rect.height * amount}, {0.0f, -1.0f})
                                     : plane({0.0f, rect.y + rect.height * (1.0f - amount)}, {0.0f, 1.0f});
            _maskPieces = 1;
            return;
        case FillMethod::Radial360: {
            // The sweep is cut into pieces of at most half a turn, each the meet of two half-planes.
            const Vector2 c = rect.Center();
            const float sweep = 2.0f * Pi * amount;
            // An amount of 0.75 sweeps 270 degrees, cut into 0 to 180 and 180 to 270. The second
            // piece has the normals (-1, 0) and (0, 1), which meet in the bottom left quarter.
            const float pieces[2][2] = {{0.0f, std::min(sweep, Pi)}, {Pi, sweep}};
            for (int i = 0; i < (sweep > Pi ? 2 : 1); ++i) {
                float from = pieces[i][0], to = pieces[i][1];
                // Mirrors the piece about the vertical axis. Its ends swap as well, because from
                // must stay the smaller angle.
                if (fill.reverse) {
                    from = -pieces[i][1];
                    to = -pieces[i][0];
                }
                // theta clockwise from the top; its clockwise side has normal (cos, sin).
                _mask[i].planeCount = 2;
                _mask[i].planes[0] = plane(c, {std::cos(from), std::sin(from)});
                _mask[i].planes[1] = plane(c, {-std::cos(to), -std::sin(to)});
            }
            _maskPieces = sweep > Pi ? 2 : 1;
            return;
        }
    }
}

float Canvas::ThinStroke(float width, Color& color) const {
    // A stroke thinner than one output pixel is drawn one pixel wide with its alpha lowered in
    // proportion. Width 0.5 at scale 0.5 covers 0.25 pixels, so alpha is multiplied by 0.25 and
    // width 2 is returned. The colour is changed in place, and a scale of zero leaves both
    // untouched.
    const float pixels = width * Transform().UniformScale();
    if (pixels > 0.0f && pixels < 1.0f) {
        color.a *= pixels;
        return width / pixels;
    }
    return width;
}

// ---------------------------------------------------------------- shapes

void Canvas::FillRect(Rect rect, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    _mesh.Clear();
    _mesh.Add(rect.Min());
    _mesh.Add({rect.x + rect.width, rect.y});
    _mesh.Add(rect.Max());
    _mesh.Add({rect.x, rect.y + rect.height});
    _mesh.CloseLoop(0);
    _mesh.Triangle(0, 1, 2);
    _mesh.Triangle(0, 2, 3);
    // Lets Emit hand the outline to the rasteriser as one polygon; the triangles above serve the
    // SDL path and masked drawing.
    _mesh.convex = true;
    Emit(color);
}

void Canvas::FillRoundedRect(Rect rect, CornerRadii radii, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    radii = ClampRadii(radii, rect);
    if (radii == CornerRadii()) return FillRect(rect, color);
    const float r[4] = {radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft};
    int segments[4];
    // A zero tells AddRoundedRectLoop to place a single point, so a nearly square corner costs one
    // vertex instead of an arc.
    for (int i = 0; i < 4; ++i) segments[i] = r[i] > 0.01f ? Segments(r[i], 0.5f * Pi) : 0;
    _mesh.Clear();
    AddRoundedRectLoop(rect, radii, segments);
    const int count = static_cast<int>(_mesh.points.size());
    _mesh.CloseLoop(0);
    // Added after the loop is closed, so the centre is not part of the boundary and does not move
    // in Emit.
    const int center = _mesh.Add(rect.Center());
    for (int i = 0; i < count; ++i) _mesh.Triangle(center, i, (i + 1) % count);
    _mesh.convex = true;
    Emit(color);
}

void Canvas::StrokeRoundedRect(Rect rect, CornerRadii radii, float width, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || width <= 0.0f) return;
    // The stroke lies inside the rect, so once both sides together fill the shorter dimension, no
    // hole is left.
    if (width * 2.0f >= std::min(rect.width, rect.height)) return FillRoundedRect(rect, radii, color);
    const float drawn = ThinStroke(width, color);
    // A widened hairline stays centred on where the thin one was.
    const float grow = (drawn - width) * 0.5f;
    // Width 0.25 drawn as 1 gives grow 0.375: the left edge then covers -0.375 to 0.625, whose
    // middle is still 0.125. The radii grow by the same amount to keep the corners concentric.
    if (grow > 0.0f) {
        rect = {rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow};
        radii = {radii.topLeft + grow, radii.topRight + grow, radii.bottomRight + grow,
                 radii.bottomLeft + grow};
    }
    width = drawn;
    radii = ClampRadii(radii, rect);
    const float r[4] = {radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft};
    int segments[4];
    for (int i = 0; i < 4; ++i) segments[i] = r[i] > 0.01f ? Segments(r[i], 0.5f * Pi) : 0;
    const Rect inner{rect.x + width, rect.y + width, rect.width - 2 * width, rect.height - 2 * width};
    // Taking the width off the radius keeps the band equally thick around the corner. Where it
    // reaches zero, the inner arc collapses to coincident points.
    const CornerRadii innerRadii{
        std::max(0.0f, radii.topLeft - width), std::max(0.0f, radii.topRight - width),
        std::max(0.0f, radii.bottomRight - width), std::max(0.0f, radii.bottomLeft - width)};
    _mesh.Clear();
    AddRoundedRectLoop(rect, radii, segments);
    const int count = static_cast<int>(_mesh.points.size());
    _mesh.CloseLoop(0);
    // Uses the same segment counts as the outer loop, even for collapsed corners, so inner point
    // count + i always pairs with outer point i in the triangles below.
    AddRoundedRectLoop(inner, innerRadii, segments);
    _mesh.CloseLoop(count, true);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        _mesh.Triangle(i, j, count + j);
        _mesh.Triangle(i, count + j, count + i);
    }
    Emit(color);
}

void Canvas::FillCircle(Vector2 center, float radius, Color color) {
    // A radius of zero or less gives an empty box, which FillEllipse ignores.
    FillEllipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, color);
}

void Canvas::FillEllipse(Rect bounds, Color color) {
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return;
    // The larger half axis sets the segment count, so the flatter direction is at least as smooth.
    const int segments = std::max(8, Segments(std::max(bounds.width, bounds.height) * 0.5f, 2 * Pi));
    _mesh.Clear();
    AddArc(bounds.Center(), bounds.width * 0.5f, bounds.height * 0.5f, 0.0f, 2 * Pi, segments, false);
    _mesh.CloseLoop(0);
    const int center = _mesh.Add(bounds.Center());
    for (int i = 0; i < segments; ++i) _mesh.Triangle(center, i, (i + 1) % segments);
    _mesh.convex = true;
    Emit(color);
}

void Canvas::FillRing(Vector2 center, float outerRadius, float innerRadius, Color color) {
    if (outerRadius <= 0.0f || outerRadius <= innerRadius) return;
    if (innerRadius <= 0.0f) return FillCircle(center, outerRadius, color);
    const float width = outerRadius - innerRadius;
    const float drawn = ThinStroke(width, color);
    if (drawn != width) {
        // Widens a hairline evenly around its middle radius: at scale 1, radii 10 and 9.5 become
        // 10.25 and 9.25. If the inner radius is held at 0, that loop has no area, and Emit gives
        // it no feather.
        const float mid = (outerRadius + innerRadius) * 0.5f;
        outerRadius = mid + drawn * 0.5f;
        innerRadius = std::max(0.0f, mid - drawn * 0.5f);
    }
    const int segments = std::max(8, Segments(outerRadius, 2 * Pi));
    _mesh.Clear();
    AddArc(center, outerRadius, outerRadius, 0.0f, 2 * Pi, segments, false);
    _mesh.CloseLoop(0);
    AddArc(center, innerRadius, innerRadius, 0.0f, 2 * Pi, segments, false);
    _mesh.CloseLoop(segments, true);
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        _mesh.Triangle(i, j, segments + j);
        _mesh.Triangle(i, segments + j, segments + i);
    }
    Emit(color);
}

// Builds a stroke mesh from matching centre, left and right points, for both arcs and polylines.
// The callers put lefts on opposite sides of the direction of travel: StrokeArc on the outer side,
// DrawPolyline along Perp. Nothing here relies on the side, since the cap turn is tested and Emit
// takes the orientation from the area.
void Canvas::BuildBand(std::span<const Vector2> centres, std::span<const Vector2> lefts,
                       std::span<const Vector2> rights, Vector2 startTangent, Vector2 endTangent,
                       float halfWidth, LineCap cap) {
    const int count = static_cast<int>(centres.size());
    _mesh.Clear();
    // The mesh stays empty, which Emit ignores.
    if (count < 2) return;
    const bool round = cap == LineCap::Round;
    // At least two segments, so even a tiny round cap has one point of its own between the two
    // sides.
    const int capSegments = round ? std::max(2, Segments(halfWidth, Pi)) : 0;
    // A half circle from `from` around `centre`, bulging along `tangent`; inner points only.
    const auto addCap = [&](Vector2 centre, Vector2 from, Vector2 tangent) {
        const Vector2 u = from - centre;
        const float start = std::atan2(u.y, u.x);
        // Perp(u) is the direction in which the angle grows. If that leads away from the tangent,
        // the half circle has to turn the other way to bulge outwards.
        const float turn = Dot(Perp(u), tangent) > 0.0f ? Pi : -Pi;
        for (int k = 1; k < capSegments; ++k) {
            const float t = start + turn * static_cast<float>(k) / capSegments;
            _mesh.Add({centre.x + halfWidth * std::cos(t), centre.y + halfWidth * std::sin(t)});
        }
    };
    Vector2 firstLeft = lefts[0], firstRight = rights[0], firstCentre = centres[0];
    Vector2 lastLeft = lefts[count - 1], lastRight = rights[count - 1], lastCentre = centres[count - 1];
    // A square cap is the butt end moved outwards by half the width, so the first and last band
    // segments simply get longer.
    if (cap == LineCap::Square) {
        firstLeft -= startTangent * halfWidth;
        firstRight -= startTangent * halfWidth;
        firstCentre -= startTangent * halfWidth;
        lastLeft += endTangent * halfWidth;
        lastRight += endTangent * halfWidth;
        lastCentre += endTangent * halfWidth;
    }
    // Boundary: lefts forward, the end, rights backward, the start. Butt and
    // square ends keep their centre on the boundary so that it moves with it.
    for (int i = 0; i < count; ++i) _mesh.Add(i == 0 ? firstLeft : (i == count - 1 ? lastLeft : lefts[i]));
    const int endCapFirst = static_cast<int>(_mesh.points.size());
    if (round) {
        addCap(lastCentre, lastLeft, endTangent);
    } else {
        _mesh.Add(lastCentre);
    }
    const int endCapLast = static_cast<int>(_mesh.points.size());
    const int rightFirst = endCapLast;
    for (int i = count - 1; i >= 0; --i) {
        _mesh.Add(i == 0 ? firstRight : (i == count - 1 ? lastRight : rights[i]));
    }
    const int startCapFirst = static_cast<int>(_mesh.points.size());
    if (round) {
        addCap(firstCentre, firstRight, -startTangent);
    } else {
        _mesh.Add(firstCentre);
    }
    const int startCapLast = static_cast<int>(_mesh.points.size());
    _mesh.CloseLoop(0);
    // Interior: each half of the band is a strip against the centre line, so
    // every piece shares its edges exactly and no seam opens between them.
    const int centreFirst = static_cast<int>(_mesh.points.size());
    // With round caps, both end centres lie inside the shape and are added here. With the other
    // caps they are already on the boundary, so only the inner centres are missing.
    for (int i = round ? 0 : 1; i < (round ? count : count - 1); ++i) {
        _mesh.Add(i == 0 ? firstCentre
                         : (i == count - 1 ? lastCentre : centres[static_cast<std::size_t>(i)]));
    }
    // Rights were added last to first, so the index counts backwards. With three points and a butt
    // cap, lefts are 0 to 2, the end centre 3, rights 4 to 6, the start centre 7 and the middle
    // centre 8; right(0) is 6.
    const auto right = [&](int i) { return rightFirst + (count - 1 - i); };
    const auto centre = [&](int i) {
        if (round) return centreFirst + i;
        if (i == 0) return startCapFirst;
        if (i == count - 1) return endCapFirst;
        return centreFirst + i - 1;
    };
    for (int i = 0; i + 1 < count; ++i) {
        _mesh.Triangle(i, i + 1, centre(i + 1));
        _mesh.Triangle(i, centre(i + 1), centre(i));
        _mesh.Triangle(centre(i), centre(i + 1), right(i + 1));
        _mesh.Triangle(centre(i), right(i + 1), right(i));
    }
    if (round) {
        // Each round cap is a fan around its end centre. The end cap runs from the last left to
        // the last right, the start cap from the first right to left point 0, closing onto the
        // corners of the band.
        int prev = count - 1;
        for (int k = endCapFirst; k < endCapLast; ++k) {
            _mesh.Triangle(centre(count - 1), prev, k);
            prev = k;
        }
        _mesh.Triangle(centre(count - 1), prev, right(count - 1));
        prev = right(0);
        for (int k = startCapFirst; k < startCapLast; ++k) {
            _mesh.Triangle(centre(0), prev, k);
            prev = k;
        }
        _mesh.Triangle(centre(0), prev, 0);
    }
}

void Canvas::StrokeArc(Vector2 center, float radius, float width, float startDegrees, float endDegrees,
                       Color color, LineCap cap) {
    if (radius <= 0.0f || width <= 0.0f) return;
    // The order of the two angles does not matter; the arc covers the span between them, clockwise
    // from the smaller. A span of 360 or more becomes a closed circle, without caps or a seam.
    if (endDegrees < startDegrees) std::swap(startDegrees, endDegrees);
    if (endDegrees - startDegrees >= 360.0f) return StrokeCircle(center, radius, width, color);
    if (endDegrees - startDegrees <= 0.0f) return;
    width = ThinStroke(width, color);
    const float half = width * 0.5f;
    const float from = FromTop(startDegrees), to = FromTop(endDegrees);
    // The outer edge has the longest arc, so it decides how many steps are needed.
    const int segments = Segments(radius + half, to - from);
    _bandCentres.clear();
    _bandLefts.clear();
    _bandRights.clear();
    for (int i = 0; i <= segments; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / segments;
        const Vector2 dir{std::cos(t), std::sin(t)};
        _bandCentres.push_back(center + dir * radius);
        _bandLefts.push_back(center + dir * (radius + half));
        // A stroke wider than the diameter would push the inner edge through the centre to the
        // other side; it stops at the centre instead.
        _bandRights.push_back(center + dir * std::max(0.0f, radius - half));
    }
    BuildBand(_bandCentres, _bandLefts, _bandRights, {-std::sin(from), std::cos(from)},
              {-std::sin(to), std::cos(to)}, half, cap);
    Emit(color);
}

void Canvas::FillPie(Vector2 center, float radius, float startDegrees, float endDegrees, Color color) {
    if (radius <= 0.0f) return;
    if (endDegrees < startDegrees) std::swap(startDegrees, endDegrees);
    if (endDegrees - startDegrees >= 360.0f) return FillCircle(center, radius, color);
    if (endDegrees - startDegrees <= 0.0f) return;
    const float from = FromTop(startDegrees), to = FromTop(endDegrees);
    const int segments = Segments(radius, to - from);
    _mesh.Clear();
    _mesh.Add(center);
    AddArc(center, radius, radius, from, to, segments, true);
    _mesh.CloseLoop(0);
    // Point 0 is the centre and the arc takes 1 to segments + 1, so i + 1 stays in range without
    // wrapping. The pie is not marked convex here, since past half a turn the centre is an inward
    // corner.
    for (int i = 1; i <= segments; ++i) _mesh.Triangle(0, i, i + 1);
    Emit(color);
}

void Canvas::FillStar(Vector2 center, float outerRadius, int points, float innerRatio, Color color,
                      float rotationDegrees) {
    if (outerRadius <= 0.0f) return;
    points = std::clamp(points, 2, 64);
    innerRatio = std::clamp(innerRatio, 0.01f, 1.0f);
    _mesh.Clear();
    const int corners = points * 2;
    const float start = FromTop(rotationDegrees);
    for (int k = 0; k < corners; ++k) {
        // Tips and inner corners alternate at equal angles: a star of 5 points has 10 corners, 36
        // degrees apart, with even k on the outer radius.
        const float t = start + Pi * static_cast<float>(k) / points;
        const float r = (k % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        _mesh.Add({center.x + r * std::cos(t), center.y + r * std::sin(t)});
    }
    _mesh.CloseLoop(0);
    const int c = _mesh.Add(center);
    // A fan from the centre works although the outline is concave, because each corner can be
    // reached from there in a straight line.
    for (int k = 0; k < corners; ++k) _mesh.Triangle(c, k, (k + 1) % corners);
    Emit(color);
}

void Canvas::StrokeStar(Vector2 center, float outerRadius, int points, float innerRatio, float width,
                        Color color) {
    if (outerRadius <= 0.0f || width <= 0.0f) return;
    points = std::clamp(points, 2, 64);
    innerRatio = std::clamp(innerRatio, 0.01f, 1.0f);
    const int corners = points * 2;
    const float start = FromTop(0.0f);
    auto corner = [&](int k, float r) {
        const float t = start + Pi * static_cast<float>(k) / points;
        return Vector2{r * std::cos(t), r * std::sin(t)};
    };
    // Every edge lies as far from the centre as the others, so the edge moved
    // `width` inwards is the same star scaled down.
    const Vector2 tip = corner(0, outerRadius);
    // Projects the tip onto the unit normal of its edge, which gives the distance from the centre
    // to the line through that edge.
    const float edgeDistance =
        std::abs(Dot(Normalized(Perp(corner(1, outerRadius * innerRatio) - tip)), tip));
    if (edgeDistance <= 0.0f) return;
    // An edge distance of 8 and a width of 2 scale the inner star to 0.75. A width beyond the edge
    // distance gives 0, so the hole shrinks to the centre and the star is filled.
    const float inner = std::max(0.0f, 1.0f - width / edgeDistance);
    _mesh.Clear();
    for (int k = 0; k < corners; ++k)
        _mesh.Add(center + corner(k, k % 2 == 0 ? outerRadius : outerRadius * innerRatio));
    _mesh.CloseLoop(0);
    for (int k = 0; k < corners; ++k)
        _mesh.Add(center + corner(k, (k % 2 == 0 ? outerRadius : outerRadius * innerRatio) * inner));
    _mesh.CloseLoop(corners, true);
    for (int k = 0; k < corners; ++k) {
        const int j = (k + 1) % corners;
        _mesh.Triangle(k, j, corners + j);
        _mesh.Triangle(k, corners + j, corners + k);
    }
    Emit(color);
}

void Canvas::DrawLine(Vector2 from, Vector2 to, float width, Color color, LineCap cap) {
    const Vector2 points[2] = {from, to};
    DrawPolyline(points, width, color, cap);
}

void Canvas::DrawPolyline(std::span<const Vector2> points, float width, Color color, LineCap cap) {
    if (width <= 0.0f) return;
    _polyline.clear();
    for (const Vector2& p : points) {
        // Drops points that repeat the one before, as they would give a segment without direction.
        // A difference in position of about 0.00001 is enough to count as a new point.
        if (_polyline.empty() || Dot(p - _polyline.back(), p - _polyline.back()) > 1e-10f)
            _polyline.push_back(p);
    }
    if (_polyline.size() < 2) {
        // A line without length still shows as a dot when its caps are round; the other caps have
        // no direction to follow and draw nothing.
        if (!_polyline.empty() && cap == LineCap::Round) FillCircle(_polyline[0], width * 0.5f, color);
        return;
    }
    width = ThinStroke(width, color);
    const float half = width * 0.5f;
    const std::size_t n = _polyline.size();
    _bandLefts.resize(n);
    _bandRights.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 dIn = i > 0 ? Normalized(_polyline[i] - _polyline[i - 1]) : Vector2{};
        const Vector2 dOut = i + 1 < n ? Normalized(_polyline[i + 1] - _polyline[i]) : Vector2{};
        Vector2 normal;
        float length = half;
        if (i == 0) {
            normal = Perp(dOut);
        } else if (i + 1 == n) {
            normal = Perp(dIn);
        } else {
            const Vector2 n1 = Perp(dIn);
            normal = Normalized(n1 + Perp(dOut));
            // The line turns straight back, the two normals cancel, and the incoming one is used
            // so that the band keeps its width.
            if (normal == Vector2{}) normal = n1;
            // Lengthens the join so that both segments keep their full width: a right angle gives
            // 1.414 * half. The lower bound limits the spike of a sharp turn to 3 * half.
            length = half / std::max(Dot(normal, n1), 1.0f / 3.0f);
        }
        _bandLefts[i] = _polyline[i] + normal * length;
        _bandRights[i] = _polyline[i] - normal * length;
    }
    BuildBand(_polyline, _bandLefts, _bandRights, Normalized(_polyline[1] - _polyline[0]),
              Normalized(_polyline[n - 1] - _polyline[n - 2]), half, cap);
    Emit(color);
}

void Canvas::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const Vector2 points[3] = {a, b, c};
    FillPolygon(points, color);
}

void Canvas::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    _mesh.Clear();
    Vector2 centroid;
    for (const Vector2& p : points) {
        _mesh.Add(p);
        centroid += p;
    }
    const int count = static_cast<int>(points.size());
    _mesh.CloseLoop(0);
    // The average of the corners serves as the fan centre. The fan matches the outline if each
    // corner can be reached from this point in a straight line, which holds for convex shapes.
    const int c = _mesh.Add(centroid / static_cast<float>(count));
    for (int i = 0; i < count; ++i) _mesh.Triangle(c, i, (i + 1) % count);
    // A convex outline can go to the rasteriser in one piece; others go out as the fan.
    _mesh.convex = IsConvex(points);
    Emit(color);
}

void Canvas::FillBand(std::span<const Vector2> sideA, std::span<const Vector2> sideB, Color color) {
    // Points are paired by index, so surplus points on the longer side are ignored.
    const int n = static_cast<int>(std::min(sideA.size(), sideB.size()));
    if (n < 2) return;
    _mesh.Clear();
    for (int i = 0; i < n; ++i) _mesh.Add(sideA[static_cast<std::size_t>(i)]);
    for (int i = n - 1; i >= 0; --i) _mesh.Add(sideB[static_cast<std::size_t>(i)]);
    _mesh.CloseLoop(0);
    // Side B was added backwards to close the outline. With n = 3 its points 0, 1 and 2 have the
    // indices 5, 4 and 3.
    const auto b = [n](int i) { return n + (n - 1 - i); };
    for (int i = 0; i + 1 < n; ++i) {
        _mesh.Triangle(i, i + 1, b(i + 1));
        _mesh.Triangle(i, b(i + 1), b(i));
    }
    Emit(color);
}

// ---------------------------------------------------------------- images

void Canvas::DrawIcon(IconId icon, Rect rect, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    PaintIcon(*this, icon, FitSquare(rect), color);
}

void Canvas::DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const bool square = sprite.preserveAspect &&
                        (sprite.shape == SpriteShape::Circle || sprite.shape == SpriteShape::Ring ||
                         sprite.shape == SpriteShape::Star || sprite.shape == SpriteShape::StarOutline ||
                         sprite.shape == SpriteShape::Icon);
    const Rect r = square ? FitSquare(rect) : rect;
    if (fill.method != FillMethod::None) {
        // Nothing is visible at zero or below, and a full image needs no cutting, so only amounts
        // in between pay for a mask.
        if (fill.amount <= 0.0f) return;
        // Measured on the fitted square and not on the full rect, so half a fill is half of the
        // visible shape.
        if (fill.amount < 1.0f) SetMask(fill, r);
    }
    switch (sprite.shape) {
        case SpriteShape::Rect:
            FillRect(r, color);
            break;
        case SpriteShape::RoundedRect:
            FillRoundedRect(r, sprite.radii, color);
            break;
        case SpriteShape::RoundedRectOutline:
            StrokeRoundedRect(r, sprite.radii, sprite.thickness, color);
            break;
        case SpriteShape::Circle:
            FillEllipse(r, color);
            break;
        case SpriteShape::Ring: {
            const float radius = std::min(r.width, r.height) * 0.5f;
            // A thickness of the whole radius or more gives an inner radius of zero or less, which
            // FillRing draws as a full circle.
            FillRing(r.Center(), radius, radius - sprite.thickness, color);
            break;
        }
        case SpriteShape::Star:
            FillStar(r.Center(), std::min(r.width, r.height) * 0.5f, sprite.points, sprite.innerRatio, color);
            break;
        case SpriteShape::StarOutline:
            StrokeStar(r.Center(), std::min(r.width, r.height) * 0.5f, sprite.points, sprite.innerRatio,
                       sprite.thickness, color);
            break;
        case SpriteShape::Icon:
            PaintIcon(*this, sprite.icon, r, color);
            break;
    }
    // The mask would otherwise go on cutting the shapes drawn after this sprite.
    ClearMask();
}

// ---------------------------------------------------------------- text

bool Canvas::HasFont() {
    return _text->Available();
}

float Canvas::TextScale() const {
    return Transform().UniformScale();
}

void Canvas::LayoutLines(std::string_view text, int pixelSize, bool bold, float maxWidthPixels) {
    // Fills the shared _layout, replacing what an earlier call left there. Widths are in output
    // pixels, and a maxWidthPixels of zero or less turns wrapping off.
    _layout.clear();
    std::size_t start = 0;
    // The <= lets the empty paragraph after a final newline count as a line: "a\n" gives two
    // lines, and an empty text gives one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidthPixels <= 0.0f) {
            _layout.push_back({paragraph, _text->MeasureLine(paragraph, pixelSize, bold).x});
        } else {
            // Greedy breaking at spaces; a word longer than the width stands on its own line.
            std::size_t lineStart = 0;
            while (lineStart < paragraph.size() && paragraph[lineStart] == ' ') ++lineStart;
            std::size_t lineEnd = lineStart;
            float lineWidth = 0.0f;
            std::size_t cursor = lineStart;
            // A paragraph that is empty or holds only spaces still takes up a line of height.
            if (lineStart >= paragraph.size()) _layout.push_back({paragraph.substr(0, 0), 0.0f});
            while (cursor < paragraph.size()) {
                std::size_t wordEnd = paragraph.find(' ', cursor);
                if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
                // Measures the line so far together with the next word, instead of adding up the
                // widths of words and spaces.
                const std::string_view candidate = paragraph.substr(lineStart, wordEnd - lineStart);
                const float width = _text->MeasureLine(candidate, pixelSize, bold).x;
                // lineEnd == lineStart means the line has no word yet, so the first one is
                // accepted at any width; otherwise a long word would never be placed.
                if (width <= maxWidthPixels + 0.5f || lineEnd == lineStart) {
                    lineEnd = wordEnd;
                    lineWidth = width;
                } else {
                    // Ends at the last accepted word, without the spaces behind it. If "aa bb"
                    // fits but "aa bb cc" does not, the lines are "aa bb" and "cc".
                    _layout.push_back({paragraph.substr(lineStart, lineEnd - lineStart), lineWidth});
                    lineStart = cursor;
                    lineEnd = wordEnd;
                    lineWidth =
                        _text->MeasureLine(paragraph.substr(lineStart, lineEnd - lineStart), pixelSize, bold)
                            .x;
                }
                cursor = wordEnd;
                while (cursor < paragraph.size() && paragraph[cursor] == ' ') ++cursor;
            }
            if (lineEnd > lineStart)
                _layout.push_back({paragraph.substr(lineStart, lineEnd - lineStart), lineWidth});
        }
        if (end == text.size()) break;
        start = end + 1;
    }
}

Vector2 Canvas::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    const float s = TextScale();
    if (text.empty() || s <= 0.0f || !HasFont()) return {};
    // Text is measured at the whole pixel size it would be rendered at, and the result is divided
    // by the scale again, so it agrees with what DrawText places.
    const int px = std::clamp(static_cast<int>(std::lround(style.size * s)), TextRenderer::MinPixelSize,
                              TextRenderer::MaxPixelSize);
    LayoutLines(text, px, style.bold, style.wrap && maxWidth > 0.0f ? maxWidth * s : 0.0f);
    float width = 0.0f;
    for (const LineLayout& line : _layout) width = std::max(width, line.width);
    const float skip = static_cast<float>(_text->LineSkip(px, style.bold)) * style.lineSpacing;
    // Line skips lie only between lines: three lines with a skip of 20 and a line height of 24
    // make 64 pixels.
    const float height =
        static_cast<float>(_layout.size() - 1) * skip + static_cast<float>(_text->LineHeight(px, style.bold));
    return {width / s, height / s};
}

float Canvas::FitTextSize(std::string_view text, Rect rect, const TextStyle& style) {
    if (!style.bestFit) return style.size;
    const float s = TextScale();
    const float largest = style.maxSize > 0.0f ? style.maxSize : style.size;
    const float smallest = std::min(style.minSize, largest);
    if (text.empty() || s <= 0.0f || !HasFont()) return largest;

    char numbers[96];
    // The key holds the values the search depends on, including the current scale, since the same
    // text may need another size once the output is scaled differently.
    std::snprintf(numbers, sizeof numbers, "|%.2f|%.2f|%.3f|%.3f|%.4f|%d%d|%.2f", rect.width, rect.height,
                  smallest, largest, s, style.bold ? 1 : 0, style.wrap ? 1 : 0, style.lineSpacing);
    _fitKey.assign(text);
    _fitKey.append(numbers);
    if (auto it = _fitCache.find(_fitKey); it != _fitCache.end()) return it->second;

    const float maxWidth = rect.width * s + 0.5f, maxHeight = rect.height * s + 0.5f;
    const auto fits = [&](int px) {
        // Overwrites _layout with the size being tried, so callers have to lay the text out again
        // afterwards.
        LayoutLines(text, px, style.bold, style.wrap ? rect.width * s : 0.0f);
        float width = 0.0f;
        for (const LineLayout& line : _layout) width = std::max(width, line.width);
        const float skip = static_cast<float>(_text->LineSkip(px, style.bold)) * style.lineSpacing;
        const float height = static_cast<float>(_layout.size() - 1) * skip +
                             static_cast<float>(_text->LineHeight(px, style.bold));
        return width <= maxWidth && height <= maxHeight;
    };
    int low = std::clamp(static_cast<int>(std::floor(smallest * s)), TextRenderer::MinPixelSize,
                         TextRenderer::MaxPixelSize);
    int high = std::clamp(static_cast<int>(std::lround(largest * s)), low, TextRenderer::MaxPixelSize);
    // If not even the smallest size fits, that size is used and the text overflows the rect.
    int best = low;
    while (low <= high) {
        // Binary search for the largest size that fits, assuming that a smaller size fits whenever
        // a larger one does. From 10 to 20 with 14 the largest that fits, it tries 15, 12, 13 and
        // 14.
        const int mid = (low + high) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    // Back to local units; DrawText multiplies by the same scale and rounds, which recovers the
    // pixel size found here.
    const float size = static_cast<float>(best) / s;
    // Keeps the cache bounded by emptying it as a whole; the entries are found again by searching.
    if (_fitCache.size() > 4096) _fitCache.clear();
    _fitCache.emplace(_fitKey, size);
    return size;
}

void Canvas::DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) {
    const float s = TextScale();
    if (text.empty() || s <= 0.0f || !_renderer || !HasFont()) return;
    const float size = FitTextSize(text, rect, style);
    const int px = std::clamp(static_cast<int>(std::lround(size * s)), TextRenderer::MinPixelSize,
                              TextRenderer::MaxPixelSize);
    // Needed even right after FitTextSize, which leaves _layout at the last size it tried, or
    // untouched on a cache hit.
    LayoutLines(text, px, style.bold, style.wrap ? rect.width * s : 0.0f);
    const float skip = static_cast<float>(_text->LineSkip(px, style.bold)) * style.lineSpacing / s;
    const float lineHeight = static_cast<float>(_text->LineHeight(px, style.bold)) / s;
    const float blockHeight = static_cast<float>(_layout.size() - 1) * skip + lineHeight;
    float top = rect.y;
    // Centres the whole block: a rect of height 100 and a block of 64 start 18 below the top. A
    // block taller than the rect sticks out equally at both ends.
    if (style.valign == TextVAlign::Middle) top = rect.y + (rect.height - blockHeight) * 0.5f;
    if (style.valign == TextVAlign::Bottom) top = rect.y + rect.height - blockHeight;
    for (std::size_t i = 0; i < _layout.size(); ++i) {
        const LineLayout& line = _layout[i];
        // A blank line draws nothing, but it keeps its place because the vertical position is
        // computed from i.
        if (line.text.empty()) continue;
        const float width = line.width / s;
        float left = rect.x;
        if (style.align == TextAlign::Center) left = rect.x + (rect.width - width) * 0.5f;
        if (style.align == TextAlign::Right) left = rect.x + rect.width - width;
        const TextRenderer::Line rendered = _text->RenderLine(line.text, px, style.bold);
        if (!rendered.texture) continue;
        DrawTextureQuad(rendered.texture, {left, top + static_cast<float>(i) * skip},
                        {static_cast<float>(rendered.width) / s, static_cast<float>(rendered.height) / s},
                        color);
        _stats.texts++;
    }
}

void Canvas::DrawTextureQuad(SDL_Texture* texture, Vector2 origin, Vector2 size, Color color) {
    if (ClipIsEmpty(_clips.back())) return;
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0) return;
    // The texture goes straight to the renderer, so shapes queued before it must be drawn first or
    // they would cover the text.
    Flush();
    const Affine2D& m = Transform();
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const Vector2 col0{m.a, m.b}, col1{m.c, m.d};
    if (m.IsAxisAligned()) {
        const Vector2 p = m.Apply(origin);
        SDL_FRect dst{p.x, p.y, size.x * m.a, size.y * m.d};
        // At the size it was rendered for, a line lands on whole pixels and stays crisp.
        if (std::fabs(dst.w - texW) < 0.5f && std::fabs(dst.h - texH) < 0.5f) {
            dst = {std::round(p.x), std::round(p.y), static_cast<float>(texW), static_cast<float>(texH)};
        }
        SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
        return;
    }
    // The transformed axes are still perpendicular, tested relative to their lengths so that the
    // scale does not matter.
    if (std::fabs(Dot(col0, col1)) < 1e-4f * col0.Length() * col1.Length()) {
        // Rotation with per-axis scale: the renderer's own rotated copy.
        const Vector2 c = m.Apply(origin + size * 0.5f);
        const float w = size.x * col0.Length(), h = size.y * col1.Length();
        const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        const double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        // The angle follows the x axis, so any mirroring is left to the y axis. A horizontal
        // mirror with a = -1 gives 180 degrees plus a vertical flip, which together amount to the
        // same picture.
        const SDL_RendererFlip flip = m.Determinant() < 0.0f ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, nullptr, flip);
        return;
    }
    // Any other affine map: a textured quad.
    const Vector2 corners[4] = {m.Apply(origin), m.Apply({origin.x + size.x, origin.y}),
                                m.Apply(origin + size), m.Apply({origin.x, origin.y + size.y})};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = SDL_Vertex{{corners[i].x, corners[i].y}, tint, uv[i]};
    // The tint now travels in the vertex colours, so the texture's own modulation goes back to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, quad, 4, indices, 6);
}

}  // namespace Platform
