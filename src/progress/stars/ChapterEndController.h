#pragma once

#include <string>
#include <vector>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class PanelBehaviour;

// The popup after the last level of a chapter. Lives outside the popup
// object it shows, so its button binding outlasts every showing.
class ChapterEndController : public Essentials::Utilities::SingletonBehaviour<ChapterEndController> {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> MenuParent;  // the popup object
    Platform::Ref<Platform::Button> NextChapterButton;
    Platform::Ref<Platform::Text> EndingTypeText;
    Platform::Ref<Platform::Text> StateText;
    std::vector<std::string> States;                // one picked per chapter, in turn
    std::vector<std::string> CongratulationsTexts;  // likewise
    Platform::Ref<PanelBehaviour> _popupBehaviour;
    // ----

    PanelBehaviour* PopupBehaviour() const { return _popupBehaviour.Get(); }
    int Number() const { return _number; }

    // Keeps the result number and opens the popup.
    void Show(int number);
    void Hide();
    // Passes the finished level with the kept number, then closes.
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int _number = 0;
    Platform::ConnectionSet _live;  // from Start to destruction
};

}  // namespace Game::Behaviours
