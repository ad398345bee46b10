#pragma once

#include <SDL.h>

#include <vector>

namespace Platform {

// Fills coloured triangles into a 32-bit XRGB surface with exact sub-pixel
// positions: pixels are sampled at their centres, shared edges follow the
// top-left rule (no double blending), colour and alpha are interpolated and
// blended over what is there. SDL's own software renderer snaps vertices to
// whole pixels, which undoes one-pixel anti-aliasing ramps; this does not.
class SoftwareRasterizer {
public:
    explicit SoftwareRasterizer(SDL_Surface* target) : _target(target) {}

    // Triangles given by index triples; nothing outside `clip` is touched.
    void Draw(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& clip);

    // A convex polygon of one colour (that of its first vertex), its vertices
    // given by `count` indices in order. Its edges meet neighbouring triangles
    // exactly as triangle edges do.
    void FillConvex(const SDL_Vertex* vertices, const int* indices, int count, const SDL_Rect& clip);

    // Whether a surface has the layout this rasteriser writes.
    static bool Supports(const SDL_Surface* surface);

private:
    void Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Rect& clip);

    struct RowEdge {
        double a, b, c, inverseA;
        bool inclusive;
    };
    SDL_Surface* _target;
    std::vector<RowEdge> _edges;  // reused between polygons
};

}  // namespace Platform
