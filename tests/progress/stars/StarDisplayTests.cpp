/*
 * Checks that star rows light by how far a value lies from the level's target, that counters show
 * star totals, and that a change of look repaints lit stars. MakeStars builds a row on an inactive
 * object and LitCount reads the outcome back from the images. The first tests feed distances
 * straight to a row, while the fixture tests go through a built LevelScene, where selections,
 * moves and stored stars reach the displays. The preview and the counters are wired before
 * activation, because that is when they start listening and draw their first state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeController.h"
#include "progress/stars/CurrentStarsElementBehaviour.h"
#include "progress/stars/LevelStarElement.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "progress/stars/StarPaintBehaviour.h"
#include "progress/stars/TotalStarsElementBehaviour.h"
#include "rewards/support/LevelScene.h"

using namespace Game::Behaviours;
using Game::Models::PassOffsets;

namespace {

const Platform::Sprite kLit = Platform::Sprite::StarShape();
const Platform::Sprite kDark = Platform::Sprite::Circle();

// n star images on an object, set up as a scene would.
template <class T>
T* MakeStars(const char* name, std::vector<int> offsets, std::vector<Platform::Image*>& images,
             bool active = true) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    // Inactive while the fields are filled, so nothing that runs on activation meets a row without
    // offsets, sprites or images.
    go->SetActive(false);
    T* stars = go->AddComponent<T>();
    stars->_offsets = std::make_shared<PassOffsets>(std::move(offsets));
    stars->_activeSprite = ThemeSprite(kLit);
    stars->_inactiveSprite = ThemeSprite(kDark);
    // Four images are made however many offsets are given, which lets a test pass fewer thresholds
    // than images. With an empty vector passed in, images[i] is star i of the row.
    for (int i = 0; i < 4; ++i) {
        images.push_back(Platform::GameObject::Create("Star", go)->AddComponent<Platform::Image>());
        stars->_stars.emplace_back(images.back());
    }
    go->SetActive(active);
    return stars;
}

// Treats any sprite other than kLit as dark. It also records a failure when a lit star follows a
// dark one, so it suits only rows that fill from the first image.
int LitCount(const std::vector<Platform::Image*>& images) {
    int lit = 0;
    bool darkSeen = false;
    for (const auto* image : images) {
        const bool on = image->GetSprite() == kLit;
        if (on && darkSeen) ADD_FAILURE() << "a lit star after a dark one";
        darkSeen |= !on;
        lit += on ? 1 : 0;
    }
    return lit;
}

TEST(StarLightingTest, LightsTheStarsTheDistanceEarns) {
    TestSupport::EngineWithRecord env;
    std::vector<Platform::Image*> images;
    auto* stars = MakeStars<StarDisplayBehaviour>("Stars", {0, 2, 5, 10}, images);
    struct Case {
        std::int64_t distance;
        int lit;
    };
    // A star lights when the distance is at most its threshold, and thresholds are read from the
    // far end: image 0 takes 10, image 3 takes 0. Distance 3 is within 5 and 10, so two stars
    // light, while 2 still earns three because the limit is inclusive.
    for (const Case c : {Case{0, 4},
                         {1, 3},
                         {2, 3},
                         {3, 2},
                         {5, 2},
                         {6, 1},
                         {10, 1},
                         {11, 0},
                         {StarLightingBehaviour::kNoDistance, 0},
                         {4294967295LL, 0}}) {
        stars->UpdateStars(c.distance);
        EXPECT_EQ(LitCount(images), c.lit) << c.distance;
    }
    // The two int extremes lie 4294967295 apart, so the difference has to be taken in 64 bits.
    EXPECT_EQ(StarLightingBehaviour::Distance(2147483647, -2147483647 - 1), 4294967295LL);
}

TEST(StarLightingTest, AnImageWithoutAThresholdStaysDark) {
    TestSupport::EngineWithRecord env;
    std::vector<Platform::Image*> images;
    // Image 2 reads threshold 1 and image 3 reads threshold 0. The dark stars come first here, so
    // the sprites are checked singly and not through LitCount.
    auto* stars = MakeStars<StarDisplayBehaviour>("Stars", {0, 2}, images);
    stars->UpdateStars(0);
    // Images 0 and 1 would read thresholds 3 and 2, which do not exist.
    EXPECT_EQ(images[0]->GetSprite(), kDark);
    EXPECT_EQ(images[1]->GetSprite(), kDark);
    EXPECT_EQ(images[2]->GetSprite(), kLit);
    EXPECT_EQ(images[3]->GetSprite(), kLit);
}

class StarsOnTheBoardTest : public testing::Test {
protected:
    void SetUp() override {
        _scene.Build();
        _scene.Frames(1);
        // A fatal failure in SetUp keeps the test body from running on a board without data.
        ASSERT_TRUE(_scene.board->Data());
    }
    TestSupport::LevelScene _scene;
};

TEST_F(StarsOnTheBoardTest, ThePreviewFollowsTheSelection) {
    std::vector<Platform::Image*> images;
    auto* preview = MakeStars<CurrentStarsElementBehaviour>("Preview", {0, 3, 6, 10}, images, false);
    preview->_level = _scene.board;
    preview->_levelInput = _scene.input;
    // Lit beforehand, so the zero below proves that activation itself redraws the row.
    for (auto* image : images) image->SetSprite(kLit);
    preview->gameObject().SetActive(true);
    EXPECT_EQ(LitCount(images), 0);

    // The first Classic level: target 23 from 6, 2, 9, 4, 3, 5.
    ASSERT_EQ(_scene.Target(), 23);
    _scene.Select(_scene.TileWith(9));
    EXPECT_EQ(LitCount(images), 0);  // 14 away
    ASSERT_TRUE(_scene.Move(9, OperationMode::Add, 6));
    EXPECT_EQ(LitCount(images), 1);  // 15: 8 away
    ASSERT_TRUE(_scene.Move(15, OperationMode::Add, 5));
    EXPECT_EQ(LitCount(images), 3);      // 20: 3 away
    _scene.Select(_scene.TileWith(20));  // the same tile again: nothing selected
    EXPECT_EQ(LitCount(images), 0);

    preview->gameObject().SetActive(false);
    // Selecting 20 would light three stars if the preview still listened.
    _scene.Select(_scene.TileWith(20));
    EXPECT_EQ(LitCount(images), 0);  // not listening while inactive
}

TEST_F(StarsOnTheBoardTest, TheResultStarsMeasureAgainstTheTarget) {
    std::vector<Platform::Image*> images;
    auto* stars = MakeStars<StarDisplayBehaviour>("Result", {0, 3, 6, 10}, images);
    stars->_level = _scene.board;
    stars->Set(23);
    EXPECT_EQ(LitCount(images), 4);
    // 29 overshoots the target by 6, and overshooting counts like falling short: 6 is within 6 and
    // 10.
    stars->Set(29);
    EXPECT_EQ(LitCount(images), 2);
    // The distance is 23 + 2147483648, too large for an int. Wrapped to 32 bits it would turn
    // negative and pass as within every threshold.
    stars->Set(-2147483647 - 1);
    EXPECT_EQ(LitCount(images), 0);
}

TEST_F(StarsOnTheBoardTest, CountersShowTheirModesTotal) {
    Platform::GameObject* levelGo = Platform::GameObject::Create("LevelStars");
    levelGo->SetActive(false);
    auto* levelStars = levelGo->AddComponent<LevelStarElement>();
    auto* levelText = levelGo->AddComponent<Platform::Text>();
    levelStars->_level = _scene.board;
    levelStars->_text = levelText;
    levelGo->SetActive(true);
    Platform::GameObject* movesGo = Platform::GameObject::Create("MovesStars");
    movesGo->SetActive(false);
    auto* movesStars = movesGo->AddComponent<TotalStarsElementBehaviour>();
    auto* movesText = movesGo->AddComponent<Platform::Text>();
    movesStars->_mode = GameMode::Moves;
    movesStars->_text = movesText;
    movesGo->SetActive(true);
    EXPECT_EQ(levelText->GetText(), "0");
    EXPECT_EQ(movesText->GetText(), "0");

    // The same {1, 1} is stored under both modes, and each total moves only for its own.
    _scene.stars->TrySetLevelStars({1, 1}, 4, GameMode::Classic);
    EXPECT_EQ(levelText->GetText(), "4");
    EXPECT_EQ(movesText->GetText(), "0");
    _scene.stars->TrySetLevelStars({1, 1}, 3, GameMode::Moves);
    EXPECT_EQ(levelText->GetText(), "4");
    EXPECT_EQ(movesText->GetText(), "3");

    // 1500 Classic stars read short; a Moves level on the board shows the Moves total.
    _scene.stars->TrySetLevelStars({2, 1496}, 1496, GameMode::Classic);
    // 4 + 1496 makes the 1500 that is shortened.
    EXPECT_EQ(levelText->GetText(), "1.5K");
    _scene.controller->LoadLevel(1, 1, GameMode::Moves);
    EXPECT_EQ(levelText->GetText(), "3");

    // Inactive counters stop listening and catch up when shown again.
    movesGo->SetActive(false);
    _scene.stars->TrySetLevelStars({1, 2}, 4, GameMode::Moves);
    EXPECT_EQ(movesText->GetText(), "3");
    // Activation reads the total afresh: 3 + 4 = 7.
    movesGo->SetActive(true);
    EXPECT_EQ(movesText->GetText(), "7");
}

}  // namespace

namespace {

// A row's lit stars follow the look; unlit ones keep their own paint.
TEST(StarPaintTest, ALookChangeRepaintsTheLitStarsOnly) {
    TestSupport::EngineWithRecord env;
    using Game::Controllers::ThemeController;
    using Game::Controllers::ThemeMode;
    const Platform::Color day{0.6f, 0.45f, 0.0f, 1.0f}, night{1.0f, 0.8f, 0.2f, 1.0f},
        grey{0.5f, 0.5f, 0.5f, 1.0f};
    auto* controller = Platform::GameObject::Create("Theme")->AddComponent<ThemeController>();
    controller->SetMode(ThemeMode::Light);
    std::vector<Platform::Image*> images;
    auto* stars = MakeStars<StarDisplayBehaviour>("Stars", {0, 2, 5, 10}, images);
    // Both sprites get a colour before the first UpdateStars, so lit and unlit stars can be told
    // apart by paint.
    stars->_activeSprite = ThemeSprite(kLit, day);
    stars->_inactiveSprite = ThemeSprite(kDark, grey);
    auto* paint = stars->gameObject().AddComponent<StarPaintBehaviour>();
    paint->_lighting = stars;
    paint->_themes = {{day, night}};
    // The component was added to an object already active, so its fields are set afterwards and
    // the current look is handed over by hand.
    paint->SwitchTheme(controller->Theme(), controller->Mode());
    stars->UpdateStars(5);
    ASSERT_EQ(LitCount(images), 2);
    controller->SetMode(ThemeMode::Dark);
    // Distance 5 lit images 0 and 1, so only these two turn to night.
    const Platform::Color expected[] = {night, night, grey, grey};
    for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i]->GetColor(), expected[i]) << i;
    stars->UpdateStars(0);
    EXPECT_EQ(images[3]->GetColor(), night) << "stars lit later take the look's paint";
    controller->SetMode(ThemeMode::Light);
    EXPECT_EQ(images[0]->GetColor(), day);
}

}  // namespace
