#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>  // its font type's tag differs between SDL_ttf releases

#include "platform/math/Vector2.h"
#include "platform/render/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

// Fonts and rendered strings at exact pixel sizes. Strings are rendered white
// once and tinted when drawn; the least recently used ones are evicted.
// Without a renderer it still measures.
class TextRenderer {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // A font was found and opens; when false, text is skipped.
    bool Available();
    const FontFiles& Files() const { return _files; }

    // Width and height in pixels of one line at a pixel size.
    Vector2 MeasureLine(std::string_view text, int pixelSize, bool bold);
    // Distance between baselines, and the height of one line, in pixels.
    int LineSkip(int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    // A white texture of one line; texture is null for empty text or when no font.
    Line RenderLine(std::string_view text, int pixelSize, bool bold);

    // Limits of the string cache (entries and total texture pixels).
    void SetCacheLimits(std::size_t maxEntries, std::size_t maxPixels);
    std::size_t CachedLines() const { return _lines.size(); }
    std::size_t CachedPixels() const { return _cachedPixels; }
    // Lines rendered since construction (cache misses), for tests and benchmarks.
    std::size_t RenderedLines() const { return _rendered; }

    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

private:
    struct CachedLine {
        std::string key;
        Line line;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    bool LoadFile(const std::string& path, std::vector<unsigned char>& into);
    void Evict();
    const std::string& MakeKey(std::string_view text, int pixelSize, bool bold);

    SDL_Renderer* _renderer;
    FontFiles _files;
    bool _ttfStarted = false;
    bool _failed = false;  // a font could not be found or opened; logged once
    bool _synthBold = false;
    std::vector<unsigned char> _regularData;
    std::vector<unsigned char> _boldData;
    std::unordered_map<int, OpenFont> _fonts;  // key: pixelSize * 2 + bold
    std::uint64_t _useCounter = 0;

    std::list<CachedLine> _lines;  // most recently used first
    std::unordered_map<std::string, std::list<CachedLine>::iterator> _index;
    std::size_t _cachedPixels = 0;
    std::size_t _maxEntries = 1024;
    std::size_t _maxPixels = 16u * 1024u * 1024u;
    std::size_t _rendered = 0;
    std::string _key;      // reused lookup key
    std::string _scratch;  // reused zero-terminated copy for SDL_ttf
};

}  // namespace Platform
