#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/PointerEventData.h"
#include "progress/map/PickerMaterial.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// One box of the chapter picker: shows a chapter number, and after every
// frame bends its text like a drum turning away, by its distance from the
// middle of the list: drawn towards the centre, flattened and faded. The
// number takes the picker's band colour where it lies in the band. A tap on
// the box turns the picker (the wheel or the two-chapter scroller it sits
// in) to its chapter.
class ScrollChapterBox : public Platform::Component,
                         public Platform::ICircularListBox,
                         public Platform::IPointerClickHandler {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    float _maxShift = 24.0f;  // design units the text moves towards the centre at the ends
    float _minAlpha = 0.0f;
    float _minScale = 0.6f;  // vertical scale at the ends
    Platform::Ease _shiftEase = Platform::Ease::InQuad;
    Platform::Ease _scaleEase = Platform::Ease::OutQuad;
    Platform::Ease _fadeEase = Platform::Ease::OutQuad;
    // List heights over which the bending grows from the first amount to the second.
    Platform::Vector2 _effectRange{100.0f, 900.0f};
    Platform::Vector2 _effectAmount{1.0f, 1.0f};
    std::shared_ptr<const PickerMaterial> _material;
    // ----

    int Chapter() const { return _chapter; }

    void UpdateDisplayContent(Platform::ListContent& content) override;
    void OnPointerClick(Platform::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Bend();
    void Paint(float alpha);

    int _chapter = 0;
};

}  // namespace Game::Behaviours
