/*
 * Builds the main menu closed over the playing screen: a top bar with settings and coins, a card
 * for each mode, and a row of shortcuts. ModeCard and Shortcut make the repeated pieces and return
 * the behaviours that Build stores in the view, where later wiring finds them. All the cards share
 * one MenuFadeBehaviour, so choosing a mode first loads it and then dismisses the menu. Build's
 * order matters in places: the cards must exist before the ordering behaviour and the primary
 * button can refer to them.
 */
#include "app/assembly/menus/MainMenuView.h"

#include <string>
#include <type_traits>

#include "app/assembly/kit/ScreenKit.h"
#include "config/Config.h"
#include "menus/ClaimBadgeBehaviour.h"
#include "menus/CoinLandingBehaviour.h"
#include "menus/MenuFadeBehaviour.h"
#include "menus/ModeButtonOrderUpdateBehaviour.h"
#include "menus/ModeButton_ChapterRequired.h"
#include "menus/ModeProgressTextBehaviour.h"
#include "menus/OpeningScreenSetterBehaviour.h"
#include "menus/StackLayoutBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "rewards/CurrencyElementBehaviour.h"
#include "screens/OpenPanelButton.h"
#include "screens/PanelBehaviour.h"
#include "screens/StackedPanel.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
namespace ConfigKeys = Game::Models::ConfigKeys;
using namespace Game::Behaviours;
using Essentials::Controllers::kModeStatKeys;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::TextAlign;
using Platform::Vector2;

constexpr float kTitleTop = 230.0f;
constexpr float kListTop = 520.0f;
constexpr Vector2 kCardSize{920.0f, 250.0f};
// One card and the gap below it: 250 + 40 = 290. The list's height and the stack layout both use
// it, so three cards take 870 and the list runs from 520 to 1390, 90 above the shortcuts at 1480.
constexpr float kCardPitch = kCardSize.y + 40.0f;
constexpr float kCardRadius = 64.0f;
constexpr float kBadgeSize = 150.0f;
// The badge starts 40 from the card's left edge, so its centre is at 40 + 75 = 115. The text then
// begins 44 past the badge's right edge, at 115 + 75 + 44 = 234.
constexpr float kBadgeCentre = 40.0f + kBadgeSize / 2.0f;
constexpr float kTextLeft = kBadgeCentre + kBadgeSize / 2.0f + 44.0f;
// The last 130 on the right is kept for the arrow. The width is 920 - 234 - 130 = 556, so text
// ends at 790, while the arrow is centred 76 from the right edge, at 844.
constexpr float kTextWidth = kCardSize.x - kTextLeft - 130.0f;
constexpr float kShortcutsTop = 1480.0f;
constexpr float kShortcutPitch = 300.0f;
constexpr float kShortcutSize = 150.0f;

// What differs between the cards. The unlock key is read only for cards built with
// ModeButton_ChapterRequired, so a row without a key has to be built with the plain behaviour.
struct ModeLook {
    GameMode mode;
    const char* buttonName;
    const char* title;
    IconId icon;
    const char* unlockKey;  // none for Classic, which is always open
};
// Build picks these rows by index, so their order must agree with the Classic, Moves and Countdown
// calls there.
constexpr ModeLook kModes[] = {
    {GameMode::Classic, "ClassicModeButton", "Classic", IconId::Tiles, nullptr},
    {GameMode::Moves, "MovesModeButton", "Moves", IconId::Steps, ConfigKeys::MoveModeUnlockLevel},
    {GameMode::Countdown, "CountdownModeButton", "Countdown", IconId::Timer,
     ConfigKeys::CountdownModeUnlockLevel},
};

// A card's text, left-aligned in the column after its badge; `dy` from the card's middle.
Platform::Text* CardText(GameObject& card, const char* name, float dy, float height, const std::string& text,
                         float size, bool bold, PaletteToken ink) {
    // The pivot is the middle of the left edge, so dy places the text's middle. The name at -34,
    // 80 high, spans -74 to 6; the description at 42, 56 high, spans 14 to 70, which leaves 8
    // between them.
    GameObject* object =
        Kit::Placed(card, name, {0.0f, 0.5f}, {kTextLeft, dy}, {kTextWidth, height}, {0.0f, 0.5f});
    return Kit::Label(*object, text, {.size = size, .bold = bold, .ink = ink, .align = TextAlign::Left});
}

// Builds one card and returns its mode behaviour. The template parameter hides the name of the
// engine's button inside this function, so that one has to be written as Platform::Button.
template <class Button>
Button* ModeCard(GameObject& list, const ModeLook& look, MenuFadeBehaviour& fade) {
    // Each card is created at the same spot at the list's top; spacing them out is left to the
    // StackLayoutBehaviour on the list.
    GameObject* card =
        Kit::Placed(list, look.buttonName, {0.5f, 0.0f}, {0.0f, 0.0f}, kCardSize, {0.5f, 0.0f});
    // A locked card is an empty slot: the well shows through its outline.
    Kit::AddImage(*Kit::Filled(*card, "Well"), Sprite::RoundedRect(kCardRadius), PaletteToken::SurfaceSunken);
    // The face is added after the well and fills the same area, so a solid face covers it. It is
    // also the graphic that takes the touch and shows the button's state.
    Platform::Image* face = Kit::AddImage(*Kit::Filled(*card, "Face"), Sprite::RoundedRect(kCardRadius),
                                          PaletteToken::Surface, true);
    auto* button = card->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);

    const PaletteToken accent = Palette::Accent(look.mode);
    GameObject* badge =
        Kit::Placed(*card, "IconBackground", {0.0f, 0.5f}, {kBadgeCentre, 0.0f}, {kBadgeSize, kBadgeSize});
    Platform::Image* badgeImage = Kit::AddImage(*badge, Sprite::Circle(), accent);
    Platform::Image* modeIcon = Kit::Icon(*badge, "ModeIcon", look.icon, {0.5f, 0.5f}, {0.0f, 0.0f}, 80.0f,
                                          PaletteToken::InkOnAccent);
    Platform::Text* name =
        CardText(*card, "ModeName", -34.0f, 80.0f, look.title, 62.0f, true, PaletteToken::Ink);
    // Progress hangs from the bottom edge of the name, 10 below it, which puts it 16 to 72 below
    // the card's middle, almost where a locked card has its description. As a child of the name it
    // disappears whenever the name's object is deactivated.
    Platform::Text* progressText =
        Kit::Label(*Kit::Placed(name->gameObject(), "Progress", {0.0f, 1.0f}, {0.0f, 10.0f},
                                {kTextWidth, 56.0f}, {0.0f, 0.0f}),
                   "", {.size = 42.0f, .ink = PaletteToken::Muted, .align = TextAlign::Left});
    auto* progress = progressText->gameObject().AddComponent<ModeProgressTextBehaviour>();
    progress->_text = progressText;
    // The mode's enum value is the index, so kModeStatKeys must keep the order of GameMode. The
    // progress text and the mode button take the same pair of keys, so the chapter and level shown
    // are those the button works from.
    const auto& keys = kModeStatKeys[static_cast<int>(look.mode)];
    progress->_chapterStatKey = keys.Chapter;
    progress->_levelStatKey = keys.Level;
    Platform::Image* arrow = Kit::Icon(*card, "Arrow", IconId::ChevronRight, {1.0f, 0.5f}, {-76.0f, 0.0f},
                                       64.0f, PaletteToken::Muted);

    auto* mode = card->AddComponent<Button>();
    mode->_button = button;
    mode->_gameMode = look.mode;
    mode->_levelStatKey = keys.Level;
    mode->_chapterStatKey = keys.Chapter;
    // Last on the button: the mode is loaded before the menu starts to go.
    auto* closer = card->AddComponent<CloseMenuButton>();
    closer->_button = button;
    closer->_menu = &fade;

    // Compiled only for the chapter-locked type, so the plain behaviour needs none of these
    // fields. The test is for that exact type: a class derived from it would get no locked look.
    if constexpr (std::is_same_v<Button, ModeButton_ChapterRequired>) {
        // The lock has the mode icon's place and the locked name has the name's, so the behaviour
        // needs both sets to show one in place of the other.
        Platform::Image* lock = Kit::Icon(*badge, "LockIcon", IconId::Lock, {0.5f, 0.5f}, {0.0f, 0.0f}, 72.0f,
                                          PaletteToken::Muted);
        Platform::Text* lockedName =
            CardText(*card, "LockedName", -34.0f, 80.0f, look.title, 62.0f, true, PaletteToken::Muted);
        Platform::Text* description =
            CardText(*card, "Description", 42.0f, 56.0f, "Reach chapter $UnlockLevel", 42.0f, false,
                     PaletteToken::Muted);
        mode->_iconBackground = badgeImage;
        mode->_arrowIcon = arrow;
        mode->_modeIcon = modeIcon;
        mode->_modeNameText = name;
        // These two repeat the sprites the badge and the face were built with. If the card's shape
        // or radius changes above, they must change with it, or unlocking would bring back the old
        // shape.
        mode->_unlockedIconBackground = Sprite::Circle();
        mode->_unlockedButtonIcon = Sprite::RoundedRect(kCardRadius);
        mode->_lockIcon = lock;
        mode->_lockedNameText = lockedName;
        mode->_descriptionText = description;
        mode->_lockedIconBackground = Sprite::Ring(10.0f);
        mode->_lockedButtonIcon = Sprite::RoundedRectOutline(kCardRadius, 6.0f);
        mode->_chapterRequirementConfigKey = look.unlockKey;
    }
    return mode;
}

// The circle is returned beside the opener because the gift's dot is pinned to the circle, not to
// the larger object that also holds the caption.
struct ShortcutParts {
    OpenPanelButton* Opener = nullptr;
    GameObject* Circle = nullptr;
};

// A round shortcut with its caption beneath, hidden until wired.
ShortcutParts Shortcut(GameObject& row, const char* name, IconId icon, const char* caption, float x) {
    GameObject* object = Kit::Placed(row, name, {0.5f, 0.0f}, {x, 0.0f}, {240.0f, 230.0f}, {0.5f, 0.0f});
    // Lowered by half its size, the circle touches the top of the 230-high object and ends at 150.
    // The caption takes the bottom 56, from 174, so 24 stays free between them.
    GameObject* circle = Kit::Placed(*object, "Face", {0.5f, 0.0f}, {0.0f, kShortcutSize / 2.0f},
                                     {kShortcutSize, kShortcutSize});
    Platform::Image* face = Kit::AddImage(*circle, Sprite::Circle(), PaletteToken::Surface, true);
    Kit::Icon(*circle, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, 78.0f, PaletteToken::Ink);
    Kit::Label(*Kit::Placed(*object, "Caption", {0.5f, 1.0f}, {0.0f, -28.0f}, {240.0f, 56.0f}), caption,
               Kit::Caption());
    auto* button = object->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    auto* opener = object->AddComponent<OpenPanelButton>();
    opener->_button = button;
    object->SetActive(false);
    return {opener, circle};
}

}  // namespace

MainMenuView MainMenuView::Build(GameObject& layer, const BuildContext&) {
    MainMenuView view;
    GameObject* root = Kit::Filled(layer, "MainMenu");
    // Closed from the start. Opening it at launch is left to the OpeningScreen object made at the
    // end, which is a sibling of this root because a child of an inactive object would be inactive
    // too.
    root->SetActive(false);
    view.Root = root;
    auto* group = root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<PanelBehaviour>("MainMenu");
    auto* stacked = root->AddComponent<StackedPanel>();
    stacked->_backRule = BackRule::Close;
    auto* fade = root->AddComponent<MenuFadeBehaviour>();
    // The fade works on the root's group, so one value covers the bar, the cards and the shortcuts
    // together.
    fade->_group = group;
    view.Fade = fade;
    // Covers the playing screen and takes every touch meant for it.
    Kit::AddImage(*root, Sprite::Rectangle(), PaletteToken::Background, true);

    GameObject* settings = Kit::Placed(*root, "MainMenuSettingsButton", {1.0f, 0.0f},
                                       {-Layout::BarEdgeInset, Layout::TopBarHeight / 2.0f},
                                       {Layout::IconButtonSize, Layout::IconButtonSize});
    auto* gear = Kit::AddImage(*settings, Sprite::FromIcon(IconId::Gear), PaletteToken::Ink, true);
    auto* settingsButton = settings->AddComponent<Platform::Button>();
    settingsButton->SetTargetGraphic(gear);
    // The gear has no caption, so its name for speech has to be set by hand.
    settingsButton->SetSpokenName(Kit::SpokenName(IconId::Gear));
    view.SettingsButton = settings->AddComponent<OpenPanelButton>();
    view.SettingsButton->_button = settingsButton;

    // The balance where the level screen has it: the gift's coins land here while the menu shows.
    const Vector2 pill = Layout::CounterPillSize;
    // The offset is to the pill's middle, hence the extra half width: its right edge then lies
    // BarTrailingReserve from the screen's edge, whatever the pill's size.
    Kit::CounterPillParts coins =
        Kit::CounterPill(*root, "MainMenuCoinCounter", {1.0f, 0.0f},
                         {-Layout::BarTrailingReserve - pill.x / 2.0f, Layout::TopBarHeight / 2.0f}, pill,
                         {.iconName = "CoinIcon", .textName = "CoinText"});
    coins.Text->gameObject().AddComponent<CurrencyElementBehaviour>()->_text = coins.Text;
    view.CoinCounter = coins.Root;
    view.CoinLanding = root->AddComponent<CoinLandingBehaviour>();
    // The landing behaviour gets the same object the view exposes as CoinCounter, so coins arrive
    // at the balance on display.
    view.CoinLanding->_counter = coins.Root;

    // The title, the cards and the shortcuts as one group in the middle; the bar's items stay on top.
    GameObject* content = Kit::CentredContent(*root, "MainMenuContent");
    Kit::TextRow(*content, "Title", kTitleTop, 150.0f, "Numora", Kit::Strong(120.0f));
    Kit::TextRow(*content, "Subtitle", kTitleTop + 150.0f, 70.0f, "Choose a game", Kit::Caption());

    GameObject* list = Kit::Row(*content, "ModeList", kListTop, {kCardSize.x, kCardPitch * 3.0f});
    list->AddComponent<StackLayoutBehaviour>()->_pitch = kCardPitch;
    view.Classic = ModeCard<ModeButtonBehaviour>(*list, kModes[0], *fade);
    view.Moves = ModeCard<ModeButton_ChapterRequired>(*list, kModes[1], *fade);
    view.Countdown = ModeCard<ModeButton_ChapterRequired>(*list, kModes[2], *fade);
    // Only the two challenge cards are handed over; Classic takes no part in the reordering.
    auto* order = list->AddComponent<ModeButtonOrderUpdateBehaviour>();
    order->_moveButton = view.Moves.Get();
    order->_countdownButton = view.Countdown.Get();
    // ModeCard has set _button by now. Moved above the cards, this line would read through an
    // empty reference.
    stacked->_primaryButton = view.Classic->_button;

    // Three shortcuts at -300, 0 and 300, each 240 wide, leave gaps of 60 and fit the 900-wide row
    // with 30 to spare at either end.
    GameObject* shortcuts = Kit::Row(*content, "Shortcuts", kShortcutsTop, {kShortcutPitch * 3.0f, 240.0f});
    view.ProgressButton =
        Shortcut(*shortcuts, "MainMenuProgressButton", IconId::Map, "Map", -kShortcutPitch).Opener;
    view.ShopButton = Shortcut(*shortcuts, "MainMenuShopButton", IconId::Shop, "Shop", 0.0f).Opener;
    const ShortcutParts gift =
        Shortcut(*shortcuts, "MainMenuDailyGiftButton", IconId::Gift, "Gift", kShortcutPitch);
    view.DailyGiftButton = gift.Opener;
    // Pinned to the corner of the circle's square and drawn in by 18 each way, the dot is centred
    // 57 across and 57 up from the circle's middle. That is about 81 away against a radius of 75,
    // so it straddles the rim.
    GameObject* dot = Kit::Placed(*gift.Circle, "Badge", {1.0f, 0.0f}, {-18.0f, 18.0f}, {46.0f, 46.0f});
    Kit::AddImage(*dot, Sprite::Circle(), PaletteToken::Danger);
    dot->SetActive(false);
    // The behaviour sits on the shortcut and not on the dot, which starts inactive, so hiding the
    // dot does not switch off what has to show it again.
    auto* badge = gift.Opener->gameObject().AddComponent<ClaimBadgeBehaviour>();
    badge->_badge = dot;
    badge->_claimStatKey = "DailyGiftClaimDay";
    view.DailyGiftBadge = badge;

    // Active from the start, so its rule is applied as the scene wakes.
    Kit::Child(layer, "OpeningScreen")->AddComponent<OpeningScreenSetterBehaviour>()->_menu = root;
    return view;
}

}  // namespace App
