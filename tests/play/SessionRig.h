/*
 * Builds a playable level scene on top of BoardRig, so a test can drive a whole session through
 * taps and moves. The constructor creates the controller, popups, end-of-level flow and submit
 * button, then wires by hand the fields that join them. They share one board, one input and one
 * set of star thresholds. Tests store progress through Data(), call StartSession(), act on the
 * board, and then read the ids collected in panels.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BoardRig.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/ui/Button.h"
#include "play/LevelController.h"
#include "play/LevelExtension_CompleteOnReach.h"
#include "play/SubmitButtonBehaviour.h"
#include "progress/stars/ChapterEndController.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "progress/streaks/StreakOverPopup.h"
#include "rewards/FailPopup.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/LevelEndFlow.h"
#include "screens/PanelBehaviour.h"
#include "screens/PopupQueueController.h"

namespace PlayTest {

using Game::Controllers::LevelController;

// The board with its session: the level controller (default builders), the
// popup queue and the end-of-level popups, completion on reaching the target
// and the submit button. Records which panels open, in order.
class SessionRig : public BoardRig {
public:
    // The thresholds are the largest distances from the target that still earn 4, 3, 2 and 1
    // stars. With the default list a distance of 7 is above 5 but within 10, so it earns two.
    explicit SessionRig(std::vector<int> thresholds = {0, 5, 10, 20}) {
        offsets = std::make_shared<Game::Models::PassOffsets>(std::move(thresholds));
        controller = root->AddComponent<LevelController>();
        controller->_level = board;
        controller->_input = input;
        controller->_offsets = offsets;
        controller->_levelBuilders = LevelSceneDefaults::Builders();
        root->AddComponent<Game::Controllers::PopupQueueController>();

        levelComplete = Popup<LevelCompletePopup>("LevelCompletePopup");
        levelComplete->_level = board;
        levelComplete->_popupBehaviour = levelComplete->GetComponent<PanelBehaviour>();
        fail = Popup<FailPopup>("FailPopup");
        streakOver = Popup<StreakOverPopup>("StreakOverPopup");
        streakOver->_level = board;
        gift = Popup<StreakGiftPopup>("StreakGiftPopup");
        gift->_popupBehaviuor = gift->GetComponent<PanelBehaviour>();
        // Built by hand because ChapterEndController sits on the root and points to its popup,
        // whereas Popup<T> puts the component on the popup itself.
        GameObject* chapterPopup = GameObject::Create("ChapterEndPopup", root);
        chapterPopup->SetActive(false);
        chapterEnd = root->AddComponent<ChapterEndController>();
        chapterEnd->MenuParent = chapterPopup;
        chapterEnd->_popupBehaviour = chapterPopup->AddComponent<PanelBehaviour>("ChapterEndPopup");
        flow = root->AddComponent<LevelEndFlow>();
        flow->_level = board;
        flow->_levelCompletePopup = levelComplete;
        flow->_failPopup = fail;
        flow->_streakOverPopup = streakOver;
        flow->_streakGiftPopup = gift;
        flow->_chapterEndController = chapterEnd;

        // Completes the level by itself when the target is reached. A test that calls Complete()
        // directly can disable it first.
        reach = root->AddComponent<LevelExtension_CompleteOnReach>();
        reach->_level = board;
        reach->_input = input;
        reach->_inputBlocker = blockReasons;

        GameObject* submitObject = GameObject::Create("SubmitButton", root);
        submitObject->AddComponent<Platform::Image>();
        submitButton = submitObject->AddComponent<Platform::Button>();
        GameObject* inactiveLook = GameObject::Create("Inactive", submitObject);
        GameObject* activeLook = GameObject::Create("Active", submitObject);
        submit = submitObject->AddComponent<SubmitButtonBehaviour>();
        // The same PassOffsets object the controller holds, so the button and the star count work
        // from the same thresholds.
        submit->_offsets = offsets;
        submit->_level = board;
        submit->_levelInput = input;
        submit->_button = submitButton;
        submit->_deactiveButton = inactiveLook;
        submit->_activeButton = activeLook;

        // The handler captures this, so the rig has to stay where it was constructed.
        opened = PanelBehaviour::Opened.Subscribe([this](const std::string& id) { panels.push_back(id); });
    }

    // The object is switched off before components are added, which lets the constructor fill in
    // fields such as _level before the popup is first shown. PanelBehaviour goes on before T, and
    // its id is the string that ends up in panels.
    template <class T>
    T* Popup(const std::string& id) {
        GameObject* go = GameObject::Create(id, root);
        go->SetActive(false);
        go->AddComponent<PanelBehaviour>(id);
        return go->AddComponent<T>();
    }

    // Starts the scene and lets the controller load the stored frontier.
    void StartSession() {
        // Progress meant for start-up has to be in Data() before this point; a test that changes
        // it later calls LoadLevel itself.
        Start();
        h.Frames(1);
    }

    Essentials::Controllers::AppData& Data() { return Essentials::Controllers::AppData::Instance(); }

    std::shared_ptr<Game::Models::PassOffsets> offsets;
    LevelController* controller = nullptr;
    LevelCompletePopup* levelComplete = nullptr;
    FailPopup* fail = nullptr;
    StreakOverPopup* streakOver = nullptr;
    StreakGiftPopup* gift = nullptr;
    ChapterEndController* chapterEnd = nullptr;
    LevelEndFlow* flow = nullptr;
    LevelExtension_CompleteOnReach* reach = nullptr;
    Platform::Button* submitButton = nullptr;
    SubmitButtonBehaviour* submit = nullptr;
    std::vector<std::string> panels;
    // Declared after panels, so it is destroyed first, while the vector its handler writes to
    // still exists.
    Platform::ScopedConnection opened;
};

}  // namespace PlayTest
