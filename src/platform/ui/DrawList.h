#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/UiPainter.h"

namespace Platform {

// The painter calls of one frame, kept as values. The UI records each frame
// into one, compares it with the frame on screen and replays it on the real
// canvas only when they differ: whatever changes what would be drawn (a
// colour, sprite, text or fill, a transform, activation, order) changes the
// list, so an unchanged screen is never drawn again.
class DrawList final : public UiPainter {
public:
    void Clear();
    // Sends the recorded calls, in order, to another painter.
    void ReplayOn(UiPainter& painter) const;
    bool operator==(const DrawList& other) const {
        return _commands == other._commands && _texts == other._texts;
    }

    void PushTransform(const Affine2D& world) override;
    void PopTransform() override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color color, const ImageFill& fill) override;
    void DrawText(std::string_view text, Rect rect, const TextStyle& style, Color color) override;
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, float width, Color color) override;

private:
    enum class Kind : std::uint8_t {
        PushTransform,
        PopTransform,
        PushClip,
        PopClip,
        Sprite,
        Text,
        Stroke,
        Line
    };

    // One call; only the fields its kind uses are set.
    struct Command {
        Kind kind = Kind::PopTransform;
        Affine2D transform{};
        Rect rect{};
        Color color{};
        Sprite sprite{};
        ImageFill fill{};
        TextStyle style{};
        Vector2 from{}, to{};
        float radius = 0.0f, width = 0.0f;
        std::uint32_t textStart = 0, textLength = 0;  // in _texts

        bool operator==(const Command&) const = default;
    };

    Command& Add(Kind kind);

    std::vector<Command> _commands;
    std::string _texts;  // every text of the frame, one after the other
};

}  // namespace Platform
