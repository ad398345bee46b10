#pragma once

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform {

class GameObject;

// Position and size of an object inside its parent's rectangle, in the canvas design space
// (origin top-left, y down). The root's parent rectangle is the canvas, which takes the
// window's shape: at least 1080x1920 (the reference), wider or taller as the window is.
// As the engine's rect transform, with y pointing down: anchor and pivot (0,0) are the top-left
// corner, (1,1) the bottom-right; OffsetMin is the top-left corner's offset from its anchor,
// OffsetMax the bottom-right one's. Rotation is in degrees, positive = counter-clockwise on
// screen. World values are cached and recomputed only after a change here, up the chain or of
// the canvas.
class RectTransform {
public:
    // The portrait shape every screen is designed for.
    static constexpr Vector2 kCanvasSize{1080.0f, 1920.0f};
    // The canvas now; setting it moves every anchored rectangle on its next read.
    static Vector2 CanvasSize() { return s_canvasSize; }
    static void SetCanvasSize(Vector2 size);

    explicit RectTransform(GameObject& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& gameObject() const { return *_owner; }
    RectTransform* Parent() const;  // null for a root

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);  // moves the rectangle around the fixed pivot point
    Vector2 AnchoredPosition() const {
        return _anchoredPosition;
    }  // pivot relative to the anchor reference point
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }  // size minus the anchors' span
    void SetSizeDelta(Vector2 v);
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 v);
    float LocalRotation() const { return _localRotation; }  // degrees around the pivot
    void SetLocalRotation(float degrees);
    Vector2 OffsetMin() const;     // top-left corner relative to the anchor min point
    void SetOffsetMin(Vector2 v);  // keeps OffsetMax
    Vector2 OffsetMax() const;     // bottom-right corner relative to the anchor max point
    void SetOffsetMax(Vector2 v);  // keeps OffsetMin
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Copies every local value (anchors, pivot, position, size, scale, rotation).
    void CopyLocalFrom(const RectTransform& other);

    Rect rect() const;  // own rectangle relative to the pivot, unscaled
    Vector2 Size() const { return rect().Size(); }
    Vector2 LocalPosition() const;  // pivot in the parent's pivot space

    Vector2 WorldPosition() const;                 // the pivot in canvas space
    void SetWorldPosition(Vector2 world);          // moves the pivot there (changes AnchoredPosition)
    float WorldRotation() const;                   // sum of rotations up the chain
    Vector2 WorldScale() const;                    // product of scales up the chain
    std::array<Vector2, 4> WorldCorners() const;   // top-left, top-right, bottom-right, bottom-left
    Rect WorldRect() const;                        // axis-aligned bounds of the corners
    Vector2 LocalToWorld(Vector2 local) const;     // a point relative to the pivot -> canvas space
    Vector2 WorldToLocal(Vector2 world) const;     // canvas space -> relative to the pivot
    bool ContainsWorldPoint(Vector2 world) const;  // inside the (possibly rotated) rectangle

private:
    friend class GameObject;
    friend class Engine;

    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };

    void MarkDirty();
    bool Stale() const { return _dirty || _canvasGeneration != s_canvasGeneration; }
    void Recalculate() const;
    Rect ParentRect() const;  // the parent's rect() (relative to its pivot), or the canvas
    const Affine& World() const;

    inline static Vector2 s_canvasSize = kCanvasSize;
    inline static unsigned s_canvasGeneration = 0;

    GameObject* _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;

    mutable bool _dirty = true;
    mutable unsigned _canvasGeneration = 0;  // the canvas size this cache was computed for
    mutable Rect _rect;
    mutable Vector2 _localPosition;
    mutable Affine _world;
    mutable float _worldRotation = 0.0f;
    mutable Vector2 _worldScale{1.0f, 1.0f};
};

}  // namespace Platform
