/*
 * Fills a picker box with its chapter number, turns taps into scrolling, and restyles the text in
 * every late update. The list hands content to UpdateDisplayContent, which stores the chapter that
 * OnPointerClick later aims for. Bend derives one closeness value from the box's distance to the
 * middle, and shift, vertical scale and alpha all follow from it. Paint comes last, because the
 * colour depends on where the text has ended up.
 */
#include "progress/map/ScrollChapterBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "progress/map/ChapterContent.h"
#include "progress/map/TwoElementScroll.h"

namespace Game::Behaviours {

void ScrollChapterBox::UpdateDisplayContent(Platform::ListContent& content) {
    // The cast is unchecked, so the list feeding this box must hold ChapterContent entries.
    _chapter = static_cast<ChapterContent&>(content).No;
    if (Platform::Text* text = _text.Get()) {
        // Only the colour changes here; the alpha belongs to Bend and is carried over.
        if (_material) text->SetColor(_material->Color.WithAlpha(text->Alpha()));
        text->SetText(std::to_string(_chapter));
    }
}

void ScrollChapterBox::OnPointerClick(Platform::PointerEventData& e) {
    Platform::GameObject* parent = gameObject().Parent();
    // The release of a drag that turned the picker is no tap.
    if (e.dragging || !parent || _chapter <= 0) return;
    if (auto* list = parent->GetComponent<Platform::CircularList>()) {
        // List entries count from 0, so chapter 1 is entry 0.
        if (list->IsInteractable()) list->ScrollTo(_chapter - 1);
        return;
    }
    // The two-chapter scroller moves its content, the boxes' parent.
    if (Platform::GameObject* scroller = parent->Parent())
        if (auto* two = scroller->GetComponent<TwoElementScroll>())
            two->Snap(_chapter == 1 ? 0.0f : two->Spacing());
}

void ScrollChapterBox::OnEnable() {
    if (Platform::Text* text = _text.Get(); text && _material)
        text->SetColor(_material->Color.WithAlpha(text->Alpha()));
}

void ScrollChapterBox::LateUpdate() {
    Bend();
}

void ScrollChapterBox::Bend() {
    Platform::Text* text = _text.Get();
    const Platform::GameObject* list = gameObject().Parent();
    if (!text || !list) return;
    const float height = list->transform().Size().y;
    if (height < _effectRange.x) {
        Paint(text->Alpha());
        return;
    }
    const float span = _effectRange.y - _effectRange.x;
    const float r = span == 0.0f ? 0.0f : std::clamp((height - 2.0f * _effectRange.x) / span, 0.0f, 1.0f);
    const float amount = _effectAmount.x + r * (_effectAmount.y - _effectAmount.x);
    const float y = transform().AnchoredPosition().y;
    const float d = height == 0.0f ? 0.0f : std::clamp(std::fabs(y) / (height * 0.5f), 0.0f, 1.0f);
    // p is 1 in the middle and falls towards the ends. With the default settings, a list 400 high
    // and a box at y = -100, d is 0.5 and p is 0.5: the text moves down 24 * 0.25 = 6, its scale
    // is 0.6 + 0.4 * 0.75 = 0.9 and its alpha is 0.75.
    const float p = 1.0f - std::clamp(amount, 0.0f, 1.0f) * d;

    // y grows downwards: a box above the middle moves its text down, and one below up.
    const float shift = _maxShift * Platform::EvaluateEase(_shiftEase, 1.0f - p);
    Platform::RectTransform& t = text->transform();
    t.SetAnchoredPosition({t.AnchoredPosition().x, y < 0.0f ? shift : (y > 0.0f ? -shift : 0.0f)});
    t.SetLocalScale({1.0f, _minScale + (1.0f - _minScale) * Platform::EvaluateEase(_scaleEase, p)});
    Paint(_minAlpha + (1.0f - _minAlpha) * Platform::EvaluateEase(_fadeEase, p));
}

void ScrollChapterBox::Paint(float alpha) {
    Platform::Text* text = _text.Get();
    if (!text || !_material) return;
    const Platform::RectTransform& t = text->transform();
    const float screen = Platform::RectTransform::CanvasSize().y;
    const float centre = Platform::UiTree::WorldCenter(t).y;
    // The world scale includes the flattening Bend has just set, so the band is matched against
    // the height as drawn.
    const float half = t.Size().y * std::fabs(t.WorldScale().y) * 0.5f;
    text->SetColor(_material->ColorOf((centre - half) / screen, (centre + half) / screen).WithAlpha(alpha));
}

}  // namespace Game::Behaviours
