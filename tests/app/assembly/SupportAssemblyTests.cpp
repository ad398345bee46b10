// The rating question and the rating dialog on the real main scene.

#include <gtest/gtest.h>

#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/Palette.h"

namespace {

using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

const GameObject* Under(const GameObject* root, const std::string& path) {
    const GameObject* object = root;
    std::string rest = path;
    while (object && !rest.empty()) {
        const size_t slash = rest.find('/');
        object = object->FindChild(rest.substr(0, slash));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    return object;
}

// The question shows as many stars as a level gives, and the dialog's
// stars wait unlit for the player's choice.
TEST(SupportAssembly, TheQuestionShowsTheGamesFourStarsAndTheDialogStartsWithNoneLit) {
    AssemblyTest::MainSceneRig rig;
    rig.Load();
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(Under(rig.Main().DoYouLike.Root.Get(), "Card/Stars/Star" + std::to_string(i)), nullptr)
            << i;
    EXPECT_EQ(Under(rig.Main().DoYouLike.Root.Get(), "Card/Stars/Star4"), nullptr);
    const Platform::Color gold = Palette::Get(PaletteToken::Gold, ThemeMode::Light);
    for (int i = 1; i <= 5; ++i) {
        const GameObject* icon =
            Under(rig.Main().Rating.Root.Get(), "Card/Stars/RatingStar" + std::to_string(i) + "/Icon");
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_NE(icon->GetComponent<Platform::Image>()->GetColor(), gold)
            << "star " << i << " lit at the start";
    }
}

}  // namespace
