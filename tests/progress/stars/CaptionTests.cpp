/*
 * Checks that the chapter and level captions show the level on the board, follow each new load,
 * and catch up after having been inactive.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "progress/captions/ChapterTextElementBehaviour.h"
#include "progress/captions/LevelTextElementBehaviour.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;

namespace {

// Works for both caption types because they share the field names _level and _text. The scene must
// be built first, since its board is linked here, and the object stays inactive until both links
// are set.
template <class T>
Platform::Text* Caption(TestSupport::LevelScene& scene) {
    Platform::GameObject* go = Platform::GameObject::Create("Caption");
    go->SetActive(false);
    auto* caption = go->AddComponent<T>();
    caption->_level = scene.board;
    caption->_text = go->AddComponent<Platform::Text>();
    go->SetActive(true);
    return caption->_text.Get();
}

TEST(LevelCaptionTest, ChapterAndLevelFollowEveryLevelPlaced) {
    TestSupport::LevelScene scene;
    scene.Build();
    Platform::Text* chapter = Caption<ChapterTextElementBehaviour>(scene);
    Platform::Text* level = Caption<LevelTextElementBehaviour>(scene);
    scene.Frames(1);
    EXPECT_EQ(chapter->GetText(), "Chapter 1");
    EXPECT_EQ(level->GetText(), "Level 1");
    // No frame runs between this load and the checks, so the captions have to change within the
    // call.
    scene.controller->LoadLevel(12, 5, GameMode::Countdown);
    EXPECT_EQ(chapter->GetText(), "Chapter 12");
    EXPECT_EQ(level->GetText(), "Level 5");
    // Inactive, it misses changes and catches up when shown again.
    level->gameObject().SetActive(false);
    scene.controller->LoadLevel(12, 6, GameMode::Countdown);
    EXPECT_EQ(level->GetText(), "Level 5");
    level->gameObject().SetActive(true);
    EXPECT_EQ(level->GetText(), "Level 6");
}

}  // namespace
