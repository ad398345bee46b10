/*
 * Builds the bar across the top of the level screen: the home button on the left, the chapter and
 * level captions beside it and the coin counter on the right. The captions start empty, and their
 * components get the level entity together with the label to fill. The home behaviour and the
 * counter's root are returned, while the captions need nothing more from the caller.
 */
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "progress/captions/ChapterTextElementBehaviour.h"
#include "progress/captions/LevelTextElementBehaviour.h"
#include "rewards/CurrencyElementBehaviour.h"
#include "rewards/HomeButtonBehaviour.h"

namespace App::LevelScreenParts {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::TextAlign;

TopBar BuildTopBar(GameObject& root, const Board& board) {
    TopBar parts;
    GameObject* bar = Kit::Child(root, "LevelTopBar");
    Platform::UiLayout::TopBand(bar->transform(), 0.0f, Layout::TopBarHeight);

    Platform::Button* homeButton =
        Kit::IconButton(*bar, "HomeButton", IconId::Home, {0.0f, 0.5f}, {Layout::BarEdgeInset, 0.0f});
    parts.Home = homeButton->gameObject().AddComponent<HomeButtonBehaviour>();
    parts.Home->_button = homeButton;
    parts.Home->_level = board.Entity;

    // Where the player is, read left to right after the way home.
    constexpr float kCaptionLeft = Layout::BarEdgeInset + Layout::IconButtonSize / 2.0f + 32.0f;
    // The caption starts 32 past the home button's right edge. Its pivot is on the left, so a
    // change of width leaves that edge in place.
    GameObject* caption =
        Kit::Placed(*bar, "LevelCaption", {0.0f, 0.5f}, {kCaptionLeft, 0.0f}, {420.0f, 124.0f}, {0.0f, 0.5f});
    GameObject* chapterObject =
        Kit::Placed(*caption, "ChapterText", {0.0f, 0.0f}, {0.0f, 36.0f}, {420.0f, 64.0f}, {0.0f, 0.5f});
    auto* chapter = chapterObject->AddComponent<ChapterTextElementBehaviour>();
    chapter->_level = board.Entity;
    chapter->_text = Kit::Label(*chapterObject, "", {.size = 50.0f, .bold = true, .align = TextAlign::Left});
    // The chapter line covers 4 to 68 of the caption's 124 and this one 70 to 118, so a larger
    // size for either needs new positions.
    GameObject* levelObject =
        Kit::Placed(*caption, "LevelText", {0.0f, 0.0f}, {0.0f, 94.0f}, {420.0f, 48.0f}, {0.0f, 0.5f});
    auto* level = levelObject->AddComponent<LevelTextElementBehaviour>();
    level->_level = board.Entity;
    level->_text =
        Kit::Label(*levelObject, "", {.size = 36.0f, .ink = PaletteToken::Muted, .align = TextAlign::Left});

    const Platform::Vector2 pill = Layout::CounterPillSize;
    // The pill is placed by its centre, so half its width is added to the reserve. Its right edge
    // then lies exactly the reserve in from the end of the bar.
    Kit::CounterPillParts coins = Kit::CounterPill(*bar, "CoinCounter", {1.0f, 0.5f},
                                                   {-Layout::BarTrailingReserve - pill.x / 2.0f, 0.0f}, pill,
                                                   {.iconName = "CoinIcon", .textName = "CoinText"});
    // No currency key is set here, so the component keeps its default, unlike the key counter on
    // the map's card.
    coins.Text->gameObject().AddComponent<CurrencyElementBehaviour>()->_text = coins.Text;
    parts.CoinCounter = coins.Root;
    return parts;
}

}  // namespace App::LevelScreenParts
