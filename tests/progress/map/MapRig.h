/*
 * Builds the whole map hierarchy under one inactive root, wires it into the panel's fields by
 * hand, and gives tests a few actions and readers over it. Build() has to come first, because
 * Open() and Tap() rely on the pointers and cells it fills. Open() then activates the root, and
 * from there a test works through Tap(), the scrollers or the panel itself and reads the result
 * back from the cells. The readers return plain values in level order, so one expectation can
 * cover a whole page of the map.
 */
#pragma once

// A lean progress map over the level scene of the reward tests: the panel,
// six level cells, the chapter wheel with its boxes, the two-position
// scroller, the Key counter with its minus-one pop and the input blocker,
// built closed. Store entries set before Build() are the player's record.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "progress/map/ChapterListBank.h"
#include "progress/map/LevelElement.h"
#include "progress/map/ProgressPanel.h"
#include "progress/map/ScrollChapterBox.h"
#include "progress/map/TwoElementScroll.h"
#include "rewards/support/LevelScene.h"

namespace MapTest {

class MapRig : public TestSupport::LevelScene {
public:
    // The level scene (its frontier level loaded) and the map, closed.
    void Build() {
        using namespace Game::Behaviours;
        using Platform::GameObject;
        // The qualified name reaches the base version; a plain Build() here would call this same
        // method again without end.
        LevelScene::Build();
        Frames(1);
        root = GameObject::Create("ProgressPanel");
        // Inactive before the panel is added, so nothing in the map becomes active until Open(),
        // when the fields set below are in place.
        root->SetActive(false);
        panel = root->AddComponent<ProgressPanel>();
        // Names and levels count from 1 while both lists count from 0: LevelCell3 ends up at index
        // 2 of cells and of the panel's _levels. The two lists must keep the same order, or Tap()
        // would press a different level than the panel means.
        for (int i = 1; i <= 6; ++i) {
            GameObject* cell = GameObject::Create("LevelCell" + std::to_string(i), root);
            auto* element = cell->AddComponent<LevelElement>();
            element->_button = cell->AddComponent<Platform::Button>();
            element->_levelNumberText = cell->AddComponent<Platform::Text>();
            element->_frontierMark = GameObject::Create("FrontierMark", cell);
            cells.push_back(element);
            panel->_levels.emplace_back(element);
        }
        GameObject* wheel = GameObject::Create("ChapterList", root);
        for (int i = 0; i < 9; ++i)
            GameObject::Create("Box" + std::to_string(i), wheel)->AddComponent<ScrollChapterBox>();
        bank = wheel->AddComponent<ChapterListBank>();
        list = wheel->AddComponent<Platform::CircularList>();
        list->SetContentSource(bank);
        list->SetBoxSpacing(100.0f);
        GameObject* twoObject = GameObject::Create("TwoChapterScroll", root);
        two = twoObject->AddComponent<TwoElementScroll>();
        two->_parent = GameObject::Create("Content", twoObject);
        // Positions are measured in this unit: 0 puts chapter 1 in the middle and one full spacing
        // puts chapter 2 there.
        two->SetSpacing(100.0f);
        keyElement = GameObject::Create("KeyCounter", root);
        GameObject* minusObject = GameObject::Create("MinusOne", root);
        minus = minusObject->AddComponent<ActivationAnimationBehaviour>();
        minus->SetIgnoreTimescale(true);
        minusObject->SetActive(false);
        blocker = GameObject::Create("Blocker", root);
        blocker->SetActive(false);
        chapterText = GameObject::Create("ProgressChapterText", root)->AddComponent<Platform::Text>();
        titleText = GameObject::Create("ProgressTitleText", root)->AddComponent<Platform::Text>();

        // The container is the object the panel itself sits on, so deactivating it takes the panel
        // and the whole map with it, and IsOpen() sees that.
        panel->_chapterContainer = root;
        panel->_chapterText = chapterText;
        panel->_modeTitleText = titleText;
        panel->_chapterBank = bank;
        panel->_circularScroll = list;
        panel->_twoElementScroll = two;
        panel->_keyElement = keyElement;
        panel->_minusOneAnimation = minus;
        panel->_inputBlocker = blocker;
    }
    // Activation is the only signal the panel gets, so a test can call this again after the map
    // has closed.
    void Open() { root->SetActive(true); }
    bool IsOpen() const { return root->ActiveSelf(); }
    // Takes a level from 1 to 6. The click goes straight to the element and not through its
    // Button, so the button's state does not by itself hold the tap back.
    void Tap(int level) { cells[static_cast<size_t>(level - 1)]->OnClick(); }

    std::vector<bool> Tappable() const {
        std::vector<bool> out;
        for (const auto* cell : cells) out.push_back(cell->Interactable());
        return out;
    }
    std::vector<int> Stars() const {
        std::vector<int> out;
        for (const auto* cell : cells) out.push_back(cell->StarCount());
        return out;
    }
    // The 1-based level whose cell carries the frontier mark, 0 for none.
    int MarkedLevel() const {
        // Reads the mark's own active flag, so the answer does not depend on the map being open.
        // The number comes from the cell, not from its place in the list.
        for (const auto* cell : cells)
            if (cell->_frontierMark->ActiveSelf()) return cell->Level();
        return 0;
    }

    // Null until Build(). These pointers do not own anything: the objects belong to the engine,
    // and the rig never deletes them.
    Platform::GameObject* root = nullptr;
    Game::Behaviours::ProgressPanel* panel = nullptr;
    std::vector<Game::Behaviours::LevelElement*> cells;
    Game::Behaviours::ChapterListBank* bank = nullptr;
    Platform::CircularList* list = nullptr;
    Game::Behaviours::TwoElementScroll* two = nullptr;
    Platform::GameObject* keyElement = nullptr;
    Game::Behaviours::ActivationAnimationBehaviour* minus = nullptr;
    Platform::GameObject* blocker = nullptr;
    Platform::Text* chapterText = nullptr;
    Platform::Text* titleText = nullptr;
};

}  // namespace MapTest
