#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Icon.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace Platform {

class TextRenderer;
class SoftwareRasterizer;

enum class LineCap { Butt, Round, Square };

// The drawing API. Coordinates are design-space floats (1080x1920 portrait,
// y down) mapped through the current transform; the display sets the base
// transform to its letterbox each frame. Every shape is anti-aliased with a
// one-pixel feather computed in output pixels, so edges stay smooth at any
// scale or rotation. Angles of arcs and pies are degrees clockwise from the top.
class Canvas {
public:
    // With a target surface (the software renderer's own), shapes are filled by
    // our rasteriser for exact sub-pixel edges; otherwise through the renderer.
    explicit Canvas(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- frame (called by the display) ----
    // Resets the transform to the letterbox map, the clip to the design area and the opacity to 1.
    void Begin(const Letterbox& box);
    // Sends batched geometry to the renderer.
    void Flush();
    const Letterbox& Mapping() const { return _box; }

    // ---- state ----
    // The new transform is current * local: local coordinates are given in the parent's space.
    void PushTransform(const Affine2D& local);
    void PushTranslate(Vector2 offset) { PushTransform(Affine2D::Translation(offset)); }
    // Positive degrees turn clockwise on screen.
    void PushRotate(float degrees, Vector2 pivot) { PushTransform(Affine2D::RotationAround(degrees, pivot)); }
    void PushScale(Vector2 scale, Vector2 pivot) { PushTransform(Affine2D::ScalingAround(scale, pivot)); }
    void PopTransform();
    // Design (current local) space -> output pixels.
    const Affine2D& Transform() const { return _transforms.back(); }

    // Limits drawing to a rectangle of the current space (its bounding box in
    // output pixels), intersected with the current clip.
    void PushClip(Rect rect);
    void PopClip();

    // Multiplies the alpha of everything drawn until the matching pop.
    void PushOpacity(float opacity);
    void PopOpacity();
    float Opacity() const { return _opacities.back(); }

    // ---- shapes ----
    void FillRect(Rect rect, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color) {
        FillRoundedRect(rect, CornerRadii(radius), color);
    }
    void FillRoundedRect(Rect rect, CornerRadii radii, Color color);
    // Outline drawn inside the rect.
    void StrokeRoundedRect(Rect rect, CornerRadii radii, float width, Color color);
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color) {
        StrokeRoundedRect(rect, CornerRadii(radius), width, color);
    }
    void FillCircle(Vector2 center, float radius, Color color);
    void FillEllipse(Rect bounds, Color color);
    // Ring between two radii.
    void FillRing(Vector2 center, float outerRadius, float innerRadius, Color color);
    // Circle outline centred on the radius.
    void StrokeCircle(Vector2 center, float radius, float width, Color color) {
        FillRing(center, radius + width * 0.5f, radius - width * 0.5f, color);
    }
    // Arc of a ring centred on the radius, from startDegrees to endDegrees clockwise.
    void StrokeArc(Vector2 center, float radius, float width, float startDegrees, float endDegrees,
                   Color color, LineCap cap = LineCap::Butt);
    void FillPie(Vector2 center, float radius, float startDegrees, float endDegrees, Color color);
    // Star with one point straight up (before rotation); innerRatio = inner / outer radius.
    void FillStar(Vector2 center, float outerRadius, int points, float innerRatio, Color color,
                  float rotationDegrees = 0.0f);
    // The outline of FillStar's unrotated star, `width` thick inside its edge.
    void StrokeStar(Vector2 center, float outerRadius, int points, float innerRatio, float width,
                    Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color, LineCap cap = LineCap::Round);
    // Open polyline with mitred joins.
    void DrawPolyline(std::span<const Vector2> points, float width, Color color,
                      LineCap cap = LineCap::Round);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    // A polygon every point of which sees the centroid (convex ones and stars).
    void FillPolygon(std::span<const Vector2> points, Color color);

    // The region between two sides of equal point count that meet at their ends
    // (crescents, flames, leaves): side A runs from the start to the end, and so does side B.
    void FillBand(std::span<const Vector2> sideA, std::span<const Vector2> sideB, Color color);

    // ---- images ----
    void DrawIcon(IconId icon, Rect rect, Color color);
    void DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill = {});

    // ---- text ----
    void DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color);
    // Size in current design units of the text as set (explicit line breaks;
    // wrapping when the style wraps and maxWidth > 0).
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    // The size DrawText would use in this rect (the style's size unless best fit).
    float FitTextSize(std::string_view text, Rect rect, const TextStyle& style);
    // A font was found; without one, text is skipped (and the reason logged once).
    bool HasFont();
    TextRenderer& Text() { return *_text; }

    // ---- statistics of the current frame ----
    struct Stats {
        int triangles = 0;
        int batches = 0;
        int texts = 0;
    };
    const Stats& FrameStats() const { return _stats; }

private:
    // Scratch shape under construction; used by the drawing functions.
    struct Mesh {
        struct Loop {
            int first = 0;
            int count = 0;
            bool hole = false;
        };
        std::vector<Vector2> points;
        std::vector<int> triangles;
        std::vector<Loop> loops;
        // The only loop is a convex outline and the triangles merely fill it.
        bool convex = false;
        void Clear() {
            points.clear();
            triangles.clear();
            loops.clear();
            convex = false;
        }
        int Add(Vector2 p) {
            points.push_back(p);
            return static_cast<int>(points.size()) - 1;
        }
        void Triangle(int x, int y, int z) { triangles.insert(triangles.end(), {x, y, z}); }
        // The points from `first` to the end form one closed boundary.
        void CloseLoop(int first, bool hole = false) {
            loops.push_back({first, static_cast<int>(points.size()) - first, hole});
        }
    };

    struct Plane {
        Vector2 point;
        Vector2 normal;  // keeps points p with dot(p - point, normal) >= 0
    };
    struct MaskPiece {
        int planeCount = 0;
        Plane planes[2];
    };
    struct LineLayout {
        std::string_view text;
        float width = 0.0f;  // pixels
    };

    // Segments for an arc of a radius (design units) and sweep (radians) at the current scale.
    int Segments(float radius, float sweepRadians) const;
    void AddArc(Vector2 center, float rx, float ry, float fromRadians, float toRadians, int segments,
                bool includeEnd);
    void AddRoundedRectLoop(Rect rect, CornerRadii radii, const int* segmentsPerCorner);
    void Emit(Color color);
    void PushTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void SetMask(const ImageFill& fill, Rect rect);
    void ClearMask() { _maskPieces = 0; }
    void ApplyClip();
    // Widens strokes thinner than a pixel and fades them to match their coverage.
    float ThinStroke(float width, Color& color) const;
    SDL_Color ToSdl(Color color) const;
    // A band along a centre line: left/right offset points, optional caps. Fills the mesh.
    void BuildBand(std::span<const Vector2> centres, std::span<const Vector2> lefts,
                   std::span<const Vector2> rights, Vector2 startTangent, Vector2 endTangent, float halfWidth,
                   LineCap cap);
    void LayoutLines(std::string_view text, int pixelSize, bool bold, float maxWidthPixels);
    float TextScale() const;
    void DrawTextureQuad(SDL_Texture* texture, Vector2 origin, Vector2 size, Color color);

    SDL_Renderer* _renderer;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<SoftwareRasterizer> _raster;
    Letterbox _box;
    std::vector<Affine2D> _transforms;
    std::vector<float> _opacities;
    std::vector<SDL_Rect> _clips;

    Mesh _mesh;
    std::vector<Vector2> _out;       // mesh points in output space
    std::vector<Vector2> _offsets;   // feather offsets per point
    std::vector<int> _featherIndex;  // scratch vertex of each loop point's feather, or -1
    std::vector<SDL_Vertex> _scratch;
    std::vector<SDL_Vertex> _vertices;  // batch
    std::vector<int> _indices;          // batch
    // Batch order for the rasteriser: runs of triangle indices and convex polygons.
    struct Command {
        bool polygon = false;
        int first = 0;
        int count = 0;
    };
    std::vector<Command> _commands;
    std::vector<int> _polygonIndices;
    void AddTriangleIndices(int a, int b, int c);
    MaskPiece _mask[2];
    int _maskPieces = 0;
    std::vector<LineLayout> _layout;
    std::string _fitKey;
    std::unordered_map<std::string, float> _fitCache;
    std::vector<Vector2> _polyline;
    std::vector<Vector2> _bandCentres, _bandLefts, _bandRights;
    Stats _stats;
};

}  // namespace Platform
