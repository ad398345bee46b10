/*
 * Assembles the first-run welcome as a tree of objects and hands its parts to MainMenuController.
 * Build makes a masked root, a panel inside it that carries the background, and centred content
 * inside the panel, which MergeRow and HowToPlay fill from the constants at the top. A tap, Enter
 * and Escape all end in the one Play button, so the same pointer goes to the StackedPanel, the
 * controller and the notification behaviour.
 */
#include "app/assembly/menus/IntroView.h"

#include "app/assembly/kit/ScreenKit.h"
#include "menus/MainMenuController.h"
#include "menus/StringArraysSO.h"
#include "outreach/NotificationRequestOnCloseBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "screens/PanelBehaviour.h"
#include "screens/StackedPanel.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::TextAlign;

constexpr float kTileSize = 170.0f;
constexpr float kMergeRowTop = 330.0f;
// Tops are measured down the content. The third line starts at 860 + 2 * 150 = 1160 and is 130
// high, so it ends at 1290 and leaves 250 before Play at 1540. A fourth line would end at 1440 and
// still fit.
constexpr float kFirstLineTop = 860.0f;
constexpr float kLinePitch = 150.0f;
constexpr Platform::Vector2 kLineSize{860.0f, 130.0f};
constexpr Platform::Vector2 kPlaySize{760.0f, 170.0f};
constexpr float kPlayTop = 1540.0f;

const StringArraysSO kHowToPlay{{
    "Pick a number, an operation, then another: the two merge.",
    "Reach the target, or come close, for up to four stars.",
    "Chapters of six levels, and two more modes to open.",
}};
// Icons and inks run parallel to kHowToPlay: HowToPlay uses one index for all three, bounded by
// the number of strings alone. A new string needs an entry in both arrays, or the loop reads past
// their ends.
constexpr IconId kLineIcons[] = {IconId::Plus, IconId::Star, IconId::Sparkle};
constexpr PaletteToken kLineInks[] = {PaletteToken::AccentClassic, PaletteToken::Gold,
                                      PaletteToken::AccentMoves};

void Tile(GameObject& row, const std::string& name, float x, const std::string& number, PaletteToken fill,
          PaletteToken ink) {
    Kit::NumberTile(row, name, x, kTileSize, number, fill, Kit::Strong(84.0f, ink));
}

// 6 + 9 becoming 15: the one move of the game, shown rather than told.
void MergeRow(GameObject& panel) {
    // The five pieces sit 160 apart, from -320 to 320 about the row's middle, so the sum stays
    // centred. A change to one offset needs its mirror image changed too.
    GameObject* row = Kit::Row(panel, "Merge", kMergeRowTop, {900.0f, kTileSize});
    Tile(*row, "TileOne", -320.0f, "6", PaletteToken::Surface, PaletteToken::Ink);
    Kit::Icon(*row, "Operator", IconId::Plus, {0.5f, 0.5f}, {-160.0f, 0.0f}, 70.0f, PaletteToken::Muted);
    Tile(*row, "TileTwo", 0.0f, "9", PaletteToken::Surface, PaletteToken::Ink);
    // "=" rather than an arrow, which would read as "greater than".
    Kit::Label(*Kit::Placed(*row, "Equals", {0.5f, 0.5f}, {160.0f, 0.0f}, {96.0f, 96.0f}), "=",
               Kit::Strong(84.0f, PaletteToken::Muted));
    // The result alone takes the accent as its fill, which sets it apart from the two plain tiles
    // it is made of.
    Tile(*row, "Result", 320.0f, "15", PaletteToken::AccentClassic, PaletteToken::InkOnAccent);
}

void HowToPlay(GameObject& panel) {
    for (std::size_t i = 0; i < kHowToPlay.Items.size(); ++i) {
        const float top = kFirstLineTop + kLinePitch * static_cast<float>(i);
        GameObject* line = Kit::Row(panel, "Line" + std::to_string(i), top, kLineSize);
        Kit::Icon(*line, "Icon", kLineIcons[i], {0.0f, 0.5f}, {50.0f, 0.0f}, 72.0f, kLineInks[i]);
        // The text's pivot is its left edge, so it starts 130 into the line, clear of the icon,
        // and its width of 860 - 130 = 730 ends it exactly at the line's right edge. Longer
        // strings wrap within that box.
        Kit::Label(
            *Kit::Placed(*line, "Text", {0.0f, 0.5f}, {130.0f, 0.0f}, {kLineSize.x - 130.0f, kLineSize.y},
                         {0.0f, 0.5f}),
            *kHowToPlay.At(i),
            {.size = Layout::BodyText, .ink = PaletteToken::Ink, .align = TextAlign::Left, .wrap = true});
    }
}

}  // namespace

IntroView IntroView::Build(GameObject& layer, const BuildContext&) {
    GameObject* root = Kit::Filled(layer, "Intro");
    // Only a first run shows it: a later run never has it over the game, not even for a frame.
    if (!MainMenuController::IsFirstRun()) root->SetActive(false);
    // The slide stays inside the game's column on a wide window.
    root->AddComponent<Platform::RectMask>();
    auto* group = root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Game::Behaviours::PanelBehaviour>("Intro");
    auto* stacked = root->AddComponent<Game::Behaviours::StackedPanel>();

    // The panel is separate from the root so that it can move while the root, which holds the
    // mask, stays in place.
    GameObject* panel = Kit::Filled(*root, "MenuPanel");
    // Takes every touch: nothing of the game beneath answers until Play.
    Kit::AddImage(*panel, Platform::Sprite::Rectangle(), PaletteToken::Background, true);
    GameObject* content = Kit::CentredContent(*panel, "IntroContent");
    MergeRow(*content);
    Kit::TextRow(*content, "Title", 560.0f, 150.0f, "Numora", Kit::Strong(130.0f));
    Kit::TextRow(*content, "Tagline", 700.0f, 80.0f, "Six numbers, one target.",
                 {.size = 48.0f, .ink = PaletteToken::Muted});
    HowToPlay(*content);

    GameObject* playObject = Kit::Row(*content, "PlayButton", kPlayTop, kPlaySize);
    // A corner radius of half the height, 170 / 2 = 85, gives the button fully round ends.
    Platform::Button* play = Kit::MakeButton(*playObject, Platform::Sprite::RoundedRect(kPlaySize.y / 2.0f),
                                             PaletteToken::AccentClassic);
    Kit::IconCaption(*playObject, "Caption", IconId::Play, PaletteToken::InkOnAccent, "Play",
                     PaletteToken::InkOnAccent);
    // Primary and back are the same button, so the keys run whatever a tap on Play runs. With a
    // plain close rule, Escape would bypass the button's listeners.
    stacked->_primaryButton = play;
    stacked->_backRule = Game::Behaviours::BackRule::PressButton;
    stacked->_backButton = play;

    auto* controller = root->AddComponent<MainMenuController>();
    controller->PlayButton = play;
    controller->PlayMenuCanvas = root;
    controller->MenuPanel = panel;
    controller->_inputGroup = group;
    // Once Play has slid the intro away, the notification permission is asked for.
    root->AddComponent<Game::Behaviours::NotificationRequestOnCloseBehaviour>()->_button = play;

    IntroView view;
    view.Root = root;
    view.Controller = controller;
    view.PlayButton = play;
    return view;
}

}  // namespace App
