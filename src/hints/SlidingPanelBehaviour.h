#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// A sheet of rows that slides up from the bottom of the screen over a dimming
// backdrop while its object is active: the rows are built on opening, one
// under the other with a separator between them, and the sheet grows to hold
// them; the close button slides it away and then closes the panel.
class SlidingPanelBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _rect;  // the sheet, its top edge on the screen's bottom when closed
    Platform::Ref<Platform::GameObject> _container;  // where the rows go, under the sheet's title
    Platform::Ref<Platform::Button> _closeButton;
    Platform::Ref<Platform::GameObject> _separatorTemplate;  // a line as wide as the container
    Platform::Ref<Platform::GameObject> _blackness;          // the dimming backdrop
    Platform::Ref<Platform::GameObject> _titleSeperator;     // the line under the title
    float _transitionDuration = 0.3f;                        // unscaled seconds
    Platform::Ease _ease = Platform::Ease::OutCubic;
    float _rowHeight = 140.0f;
    float _headerHeight = 200.0f;  // from the sheet's top to the first row
    float _footerHeight = 80.0f;   // under the last row
    // ----

    // Slides the sheet up (open) or down and then closes the panel.
    void Animate(bool open);
    void OnCloseButtonClick();
    bool IsSliding() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Builds the rows (AddRow, AddSeparator) for this opening.
    virtual void PopulateSteps() = 0;
    // The reason the banner ad steps aside under while the sheet is up; none when empty.
    virtual const char* BannerReason() const { return ""; }
    // Destroys every row built and forgets them.
    void Clear();
    // A copy of `rowTemplate` named `name`, shown in the next row's place.
    Platform::GameObject* AddRow(const Platform::GameObject& rowTemplate, const std::string& name);
    // A separator under the latest row.
    void AddSeparator();
    int RowCount() const { return _rowCount; }

private:
    float SheetHeight() const;
    void Place(Platform::GameObject& row, float top, float height);

    std::vector<Platform::Ref<Platform::GameObject>> _instances;
    int _rowCount = 0;
    Platform::Tween _tween;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
