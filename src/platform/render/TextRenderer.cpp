/*
 * Measures single lines of text and turns them into white textures, with one cache for open fonts
 * and one for finished strings. The font files are read into memory once, at construction; Font()
 * opens them per pixel size and weight on demand. RenderLine looks in the string cache first and
 * on a miss gets a font, renders, stores and evicts. A failure to find, load or open a font sets
 * _failed, after which no font is handed out, though strings already cached are still returned.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace Platform {

namespace {
// Counted per size and weight, so one size used in regular and bold takes two places.
constexpr std::size_t MaxOpenFonts = 24;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : _renderer(renderer), _files(LocateFonts()) {
    if (!_files.Found()) {
        Log::Error(_files.error);
        _failed = true;
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font engine failed to start: ") + TTF_GetError());
        _failed = true;
        return;
    }
    _ttfStarted = true;
    // When both weights come from one file, bold is made by SDL_ttf's own style from the regular
    // data, and _boldData stays empty.
    _synthBold = _files.bold == _files.regular;
    if (!LoadFile(_files.regular, _regularData) || (!_synthBold && !LoadFile(_files.bold, _boldData))) {
        _failed = true;
    }
}

TextRenderer::~TextRenderer() {
    // Textures must go while their renderer still lives, so this object has to be destroyed before
    // the renderer is. Fonts are closed before TTF_Quit.
    for (auto& cached : _lines) {
        if (cached.line.texture) SDL_DestroyTexture(cached.line.texture);
    }
    for (auto& [key, open] : _fonts) TTF_CloseFont(open.font);
    if (_ttfStarted) TTF_Quit();
}

bool TextRenderer::LoadFile(const std::string& path, std::vector<unsigned char>& into) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font not found: " + path);
        return false;
    }
    into.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (into.empty()) {
        Log::Error("Font file is empty: " + path);
        return false;
    }
    return true;
}

// Opens size 16 as a trial, which also catches a file that loads but is no usable font. The opened
// font stays cached.
bool TextRenderer::Available() {
    return !_failed && Font(16, false) != nullptr;
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (_failed) return nullptr;
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    // Regular and bold of one size get neighbouring keys: size 16 gives 32 and 33. Clamping comes
    // first, so 600 and 512 share a font.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    ++_useCounter;
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUse = _useCounter;
        return it->second.font;
    }
    // Makes room by closing the font unused for longest. A pointer from an earlier call can become
    // invalid here, so callers use it at once and don't keep it.
    if (_fonts.size() >= MaxOpenFonts) {
        auto oldest = std::min_element(_fonts.begin(), _fonts.end(), [](const auto& x, const auto& y) {
            return x.second.lastUse < y.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        _fonts.erase(oldest);
    }
    const auto& data = (bold && !_synthBold) ? _boldData : _regularData;
    // SDL reads straight from the vector without copying it, so the font data must stay unchanged
    // for as long as a font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 gives rw to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("Font could not be opened: " + ((bold && !_synthBold) ? _files.bold : _files.regular) +
                   " (" + TTF_GetError() + ")");
        _failed = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && _synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    _fonts.emplace(key, OpenFont{font, _useCounter});
    return font;
}

Vector2 TextRenderer::MeasureLine(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    int w = 0;
    // Empty text measures 0 wide but keeps the font's height, so a blank line still takes up room.
    if (!text.empty()) {
        _scratch.assign(text);
        int h = 0;
        if (TTF_SizeUTF8(font, _scratch.c_str(), &w, &h) != 0) w = 0;
    }
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

int TextRenderer::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontHeight(font) : 0;
}

// The zero byte keeps text and number apart: without it, "A" at size 66 and "A1" at size 16 would
// both become "A132". The result refers to _key and changes with the next call.
const std::string& TextRenderer::MakeKey(std::string_view text, int pixelSize, bool bold) {
    _key.clear();
    _key.append(text);
    _key.push_back('\0');
    _key.append(std::to_string(pixelSize * 2 + (bold ? 1 : 0)));
    return _key;
}

TextRenderer::Line TextRenderer::RenderLine(std::string_view text, int pixelSize, bool bold) {
    if (text.empty() || !_renderer) return {};
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const std::string& key = MakeKey(text, pixelSize, bold);
    if (auto it = _index.find(key); it != _index.end()) {
        // Moves the node to the front without copying it, so the iterators held in _index stay
        // valid.
        _lines.splice(_lines.begin(), _lines, it->second);
        return it->second->line;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    _scratch.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, _scratch.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("Text could not be rendered: ") + TTF_GetError());
        return {};
    }
    Line line;
    line.width = surface->w;
    line.height = surface->h;
    line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!line.texture) {
        Log::Error(std::string("Text texture could not be created: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    ++_rendered;
    _lines.push_front(CachedLine{key, line});
    _index.emplace(key, _lines.begin());
    _cachedPixels += static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height);
    // The cache keeps ownership of the texture. A later RenderLine or SetCacheLimits may destroy
    // it, so a returned Line must not be held for long.
    Evict();
    return line;
}

void TextRenderer::SetCacheLimits(std::size_t maxEntries, std::size_t maxPixels) {
    _maxEntries = std::max<std::size_t>(maxEntries, 1);
    // Zero is allowed here and leaves just the newest line cached.
    _maxPixels = maxPixels;
    Evict();
}

void TextRenderer::Evict() {
    // The newest line always stays: it is about to be drawn.
    while (_lines.size() > 1 && (_lines.size() > _maxEntries || _cachedPixels > _maxPixels)) {
        CachedLine& last = _lines.back();
        _cachedPixels -=
            static_cast<std::size_t>(last.line.width) * static_cast<std::size_t>(last.line.height);
        if (last.line.texture) SDL_DestroyTexture(last.line.texture);
        // Erased before pop_back, because last.key lives in the node that pop_back frees.
        _index.erase(last.key);
        _lines.pop_back();
    }
}

}  // namespace Platform
