/*
 * Runs the opening and closing of a bottom sheet. Enabling has the subclass build its rows first,
 * because the row count sets the heights of the container and the sheet and so the distance of the
 * slide. Closing slides the sheet back and deactivates the object at the end, which leaves the
 * cleanup to the disabling step.
 */
#include "hints/SlidingPanelBehaviour.h"

#include "ads/BannerAdManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiTweens.h"

namespace Game::Behaviours {

namespace {

// The banner ad steps aside (false) or comes back (true) under the sheet's reason.
void ToggleBanner(bool shown, const char* reason) {
    if (*reason == '\0') return;
    if (Korvanta::Ad::BannerAdManager* banner = Korvanta::Ad::BannerAdManager::Instance())
        banner->Toggle(shown, reason);
}

}  // namespace

void SlidingPanelBehaviour::OnEnable() {
    if (Platform::Button* close = _closeButton.Get())
        _live += close->onClick.Subscribe(this, &SlidingPanelBehaviour::OnCloseButtonClick);
    ToggleBanner(false, BannerReason());
    if (Platform::GameObject* blackness = _blackness.Get()) blackness->SetActive(true);
    PopulateSteps();
    const float rows = _rowHeight * static_cast<float>(_rowCount);
    if (Platform::GameObject* container = _container.Get()) {
        Platform::RectTransform& t = container->transform();
        t.SetSizeDelta({t.SizeDelta().x, rows});
        if (Platform::GameObject* line = _titleSeperator.Get())
            line->transform().SetSizeDelta({t.Size().x, line->transform().SizeDelta().y});
    }
    if (Platform::GameObject* sheet = _rect.Get()) {
        Platform::RectTransform& t = sheet->transform();
        t.SetSizeDelta({t.SizeDelta().x, SheetHeight()});
    }
    Animate(true);
}

void SlidingPanelBehaviour::OnDisable() {
    _live.Clear();
    // A closing slide left running would still deactivate the object when it completes, perhaps
    // after the panel was opened again.
    _tween.Kill();
    if (Platform::GameObject* blackness = _blackness.Get()) blackness->SetActive(false);
    Clear();
    ToggleBanner(true, BannerReason());
    // Closed however it closed: the next opening slides in from below again.
    if (Platform::GameObject* sheet = _rect.Get()) sheet->transform().SetAnchoredPosition({0.0f, 0.0f});
}

float SlidingPanelBehaviour::SheetHeight() const {
    // An empty sheet keeps one row's room, for whatever it says instead.
    const int rows = _rowCount > 0 ? _rowCount : 1;
    // With the default sizes three rows give 200 + 3 * 140 + 80 = 700, and no rows give 420.
    return _headerHeight + _rowHeight * static_cast<float>(rows) + _footerHeight;
}

void SlidingPanelBehaviour::Animate(bool open) {
    // A close during the opening slide replaces it, so the two do not pull the sheet in opposite
    // directions.
    _tween.Kill();
    Platform::GameObject* sheet = _rect.Get();
    if (!open)
        if (Platform::GameObject* blackness = _blackness.Get()) blackness->SetActive(false);
    if (!sheet) {
        // With no sheet to slide there is no completion to wait for, so closing deactivates the
        // panel here.
        if (!open) gameObject().SetActive(false);
        return;
    }
    // Offsets grow downwards, so the open sheet rests at minus its height: -700 with three default
    // rows.
    _tween =
        Platform::UiTweens::AnchorPosY(sheet->transform(), open ? -SheetHeight() : 0.0f, _transitionDuration)
            .SetEase(_ease)
            .SetUpdate(true)
            .OnComplete([this, open] {
                // The handle is emptied before the deactivation, since OnDisable kills whatever
                // tween it still finds there.
                _tween = {};
                if (!open) gameObject().SetActive(false);
            });
}

void SlidingPanelBehaviour::OnCloseButtonClick() {
    Animate(false);
}

void SlidingPanelBehaviour::Clear() {
    for (const auto& instance : _instances) {
        if (Platform::GameObject* row = instance.Get()) {
            // Hiding first takes the row off the screen whenever the destruction itself takes
            // effect.
            row->SetActive(false);
            Platform::Destroy(row);
        }
    }
    _instances.clear();
    _rowCount = 0;
}

void SlidingPanelBehaviour::Place(Platform::GameObject& row, float top, float height) {
    Platform::RectTransform& t = row.transform();
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 0.0f});
    t.SetPivot({0.5f, 0.5f});
    // Between anchors at 0 and 1 a width delta of 0 makes the row exactly as wide as the
    // container.
    t.SetSizeDelta({0.0f, height});
    // The pivot is the row's centre, hence the half height: a 140 high row with its top at 140 is
    // placed at 210.
    t.SetAnchoredPosition({0.0f, top + height / 2.0f});
}

Platform::GameObject* SlidingPanelBehaviour::AddRow(const Platform::GameObject& rowTemplate,
                                                    const std::string& name) {
    Platform::GameObject* container = _container.Get();
    if (!container) return nullptr;
    Platform::GameObject* row = Platform::Instantiate(rowTemplate, container);
    row->SetName(name);
    // The count before the increment is this row's index from 0, so the first row starts at offset
    // 0.
    Place(*row, _rowHeight * static_cast<float>(_rowCount), _rowHeight);
    row->SetActive(true);
    _instances.emplace_back(row);
    ++_rowCount;
    return row;
}

void SlidingPanelBehaviour::AddSeparator() {
    Platform::GameObject* container = _container.Get();
    const Platform::GameObject* line = _separatorTemplate.Get();
    if (!container || !line || _rowCount == 0) return;
    Platform::GameObject* separator = Platform::Instantiate(*line, container);
    separator->SetName("Separator");
    const float thickness = line->transform().SizeDelta().y;
    // Centres the line on the lower edge of the latest row, as Place adds the half thickness back:
    // after two rows of 140 its centre is at 280.
    Place(*separator, _rowHeight * static_cast<float>(_rowCount) - thickness / 2.0f, thickness);
    separator->SetActive(true);
    // Recorded so that Clear destroys it, but not counted as a row, so it adds nothing to the
    // sheet's height.
    _instances.emplace_back(separator);
}

}  // namespace Game::Behaviours
