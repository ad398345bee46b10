/*
 * Moves the Classic chapter on and checks when the popup announcing the Moves mode opens. Make
 * builds a popup and a trigger for a starting chapter, and ReachChapter then changes the chapter
 * in the player record and reports whether the popup came up. The tests cover a chapter reached in
 * play, a mode already open, a popup that must queue, and an unlock chapter that arrives later
 * from the remote configuration.
 */
#include "menus/ChallengeModeUnlockedPopupTriggerBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/Config.h"
#include "platform/ui/Graphic.h"
#include "remote/RemoteConfigController.h"
#include "rewards/support/LevelScene.h"
#include "screens/PanelBehaviour.h"

using namespace Game::Behaviours;

namespace {

// The Moves trigger watching the Classic chapter, with the popup it opens.
class ModeUnlockedTriggerTest : public testing::Test {
protected:
    void Make(int classicChapter) {
        // The chapter is written before the trigger is switched on, because the trigger judges
        // from it whether the mode is already open.
        _env.Data().SetChapter(classicChapter);
        _popup = Platform::GameObject::Create("ModeUnlockedPopup");
        _popup->SetActive(false);
        _popup->AddComponent<PanelBehaviour>("ModeUnlockedPopup");
        _title = _popup->AddComponent<Platform::Text>();
        _host = Platform::GameObject::Create("Triggers");
        // Held inactive until its fields are set, so the trigger does not come up with an empty
        // key or no popup.
        _host->SetActive(false);
        _trigger = _host->AddComponent<ChallengeModeUnlockedPopupTriggerBehaviour>();
        _trigger->_popupContainer = _popup;
        _trigger->_chapterRequirementConfigKey = "MoveModeUnlockLevel";
        _trigger->_chapterStatKey = "Level";
        _trigger->_modeUnlockText = "Moves is open!";
        _trigger->_titleText = _title;
        _host->SetActive(true);
    }
    // The chapter moves on as passing a chapter's last level moves it; true when the popup opened.
    bool ReachChapter(int chapter) {
        _env.Data().SetChapter(chapter);
        const bool opened = _popup->ActiveSelf();
        // Closed again after reading, so the next call reports only a new opening.
        _popup->SetActive(false);
        return opened;
    }

    TestSupport::EngineWithRecord _env;
    Platform::GameObject* _popup = nullptr;
    Platform::GameObject* _host = nullptr;
    Platform::Text* _title = nullptr;
    ChallengeModeUnlockedPopupTriggerBehaviour* _trigger = nullptr;
};

TEST_F(ModeUnlockedTriggerTest, ReachingTheUnlockChapterInPlayAnnouncesTheModeOnce) {
    Make(2);
    // Without a remote value the unlock chapter is 3, so starting at 2 leaves one chapter to go.
    EXPECT_EQ(_trigger->UnlockLevel(), 3);
    EXPECT_TRUE(_trigger->IsWatching());
    EXPECT_FALSE(ReachChapter(2)) << "a change that stays below";
    EXPECT_TRUE(ReachChapter(3));
    EXPECT_EQ(_title->GetText(), "Moves is open!");
    EXPECT_FALSE(_trigger->IsWatching());
    EXPECT_FALSE(ReachChapter(4));
    EXPECT_FALSE(ReachChapter(3));
    // The record stands at chapter 3 here, which equals the unlock chapter and already counts as
    // open when the trigger comes up again.
    _host->SetActive(false);
    _host->SetActive(true);
    EXPECT_FALSE(_trigger->IsWatching()) << "open for good: nothing more to announce";
}

TEST_F(ModeUnlockedTriggerTest, AModeAlreadyOpenIsNeverAnnounced) {
    Make(5);
    EXPECT_FALSE(_trigger->IsWatching());
    EXPECT_FALSE(ReachChapter(6));
}

TEST_F(ModeUnlockedTriggerTest, AnInactiveTriggerMissesTheChapter) {
    // The chapter goes from 1 to 3 while the trigger is off, a step that would open the popup if
    // it were on.
    Make(1);
    _host->SetActive(false);
    EXPECT_FALSE(ReachChapter(3));
}

TEST_F(ModeUnlockedTriggerTest, ThePopupWaitsBehindThePopupBeingShown) {
    Make(2);
    Platform::GameObject* chapterEnd = Platform::GameObject::Create("ChapterEndPopup");
    chapterEnd->SetActive(false);
    auto* chapterEndPanel = chapterEnd->AddComponent<PanelBehaviour>("ChapterEndPopup");
    // Nothing else is showing, so the queue opens this popup at once and the mode's popup has to
    // wait for it.
    _env.queue->RegisterPopup(chapterEndPanel);
    ASSERT_TRUE(chapterEnd->ActiveSelf());

    _env.Data().SetChapter(3);  // the chapter's end passes the level
    EXPECT_FALSE(_popup->ActiveSelf());
    chapterEnd->SetActive(false);
    EXPECT_TRUE(_popup->ActiveSelf()) << "next in the queue";
}

// Fetched values in force: the unlock chapter of Moves only.
class MovesUnlockAt final : public Game::Models::IRemoteConfigSource {
public:
    explicit MovesUnlockAt(int chapter) : _chapter(chapter) {}
    Game::Models::RemoteConfigValue GetConfig(const std::string& key) const override {
        // An empty value for every other key, so this source changes nothing but the unlock
        // chapter.
        if (key != "MoveModeUnlockLevel") return {};
        return {std::to_string(_chapter), Game::Models::ConfigValueSource::RemoteValue};
    }

private:
    int _chapter;
};

// The trigger comes up before the remote decision (3 by default), which then says 2.
TEST_F(ModeUnlockedTriggerTest, TheUnlockChapterIsTheOneOfTheRemoteDecision) {
    struct Case {
        const char* name;
        int chapterAtStart;
        int chapterReached;
        bool reachedBeforeTheDecision;
        bool announced;
    };
    // With the unlock chapter at 2, a start at chapter 1 is announced on reaching 2, even if that
    // happened during the wait. A start at 2 is already open and stays silent, although moving on
    // to 3 would reach the default.
    const std::vector<Case> cases = {
        {"reaching the fetched chapter", 1, 2, false, true},
        {"reaching it while the decision is awaited", 1, 2, true, true},
        {"already past the fetched chapter", 2, 3, false, false},
        {"past it, and on while the decision is awaited", 2, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::GameObject* remote = Platform::GameObject::Create("RemoteConfig");
        remote->SetActive(false);
        auto* controller = remote->AddComponent<Korvanta::RemoteConfigController>();
        controller->_hasConnection = [] { return true; };
        controller->_remoteConfigTimeout = 60.0f;  // undecided until the test decides
        remote->SetActive(true);
        // Built after the controller is up and undecided, so the trigger starts out in the waiting
        // state.
        Make(c.chapterAtStart);
        if (c.reachedBeforeTheDecision) {
            // In the last case chapter 3 meets the default of 3 and still opens nothing, so the
            // default is not acted on while the decision is pending.
            EXPECT_FALSE(ReachChapter(c.chapterReached)) << "nothing known yet";
        }

        // The source is set before the decision is announced, so whoever hears Initialized already
        // reads 2.
        Game::Models::Config::SetRemoteSource(std::make_shared<MovesUnlockAt>(2));
        controller->Initialized.Raise(true);
        EXPECT_EQ(_trigger->UnlockLevel(), 2);
        // The popup may open on the decision or on this chapter change; either way it is still
        // open when ReachChapter looks.
        EXPECT_EQ(ReachChapter(c.chapterReached), c.announced);

        // The source is shared by the whole program, so it is taken out again; otherwise the next
        // case would start with 2 instead of the default 3.
        Game::Models::Config::SetRemoteSource(nullptr);
        Platform::Destroy(_host);
        Platform::Destroy(_popup);
        Platform::Destroy(remote);
        // Runs a frame after the destroy calls, so this case's objects are gone before the next
        // case builds its own.
        _env.harness.Frames(1);
    }
}

}  // namespace
