/*
 * Builds the shop card: a row of counters, two tabs and the content of each. The coins tab holds
 * the daily offer for a rewarded video, and the boosters tab lists six packs generated from a
 * small table. Counters, flying icons and pack rows are tied together by a booster's position in
 * one shared array. The shop component is created early, since each pack row needs a pointer to
 * it, but its tab lists, looks and sizes are filled in after the widgets exist. The returned view
 * exposes the root, the shop component and the parts of the daily offer.
 */
#include "app/assembly/shop/ShopPanelView.h"

#include <array>
#include <string>

#include "app/assembly/BuildContext.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "config/BoosterType.h"
#include "config/Config.h"
#include "platform/audio/SynthClips.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rewards/CurrencyElementBehaviour.h"
#include "rewards/RewardedVideoButtonBehaviour.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyCoinShopElementBehaviour.h"
#include "rewards/daily/DailyElementBehaviour.h"
#include "shop/BoosterOfferElementBehaviour.h"
#include "shop/ShopPanel.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::TextAlign;
using Platform::Vector2;

constexpr float kWalletTop = 236.0f;
constexpr float kWalletHeight = 92.0f;
constexpr float kTabsTop = 372.0f;
constexpr Vector2 kTabActiveSize{372.0f, 116.0f};
constexpr Vector2 kTabOtherSize{340.0f, Game::Presentation::Layout::MinTouchTarget};
// Both tab sizes are placed around this centre, 372 + 116 / 2 = 430, so a tab that grows when
// selected stays in line with its neighbour.
constexpr float kTabCentreY = kTabsTop + kTabActiveSize.y / 2.0f;
// Distance of each tab's centre from the middle of the card. A selected tab 372 wide reaches to
// 190 - 186 = 4 from the middle and the other, 340 wide, to 20, so they never touch.
constexpr float kTabOffsetX = 190.0f;
// Top of both tab contents, 40 below the taller tab's bottom edge at 372 + 116 = 488.
constexpr float kContentTop = 528.0f;
constexpr float kOfferHeight = 132.0f;
constexpr float kOfferPitch = 146.0f;
// Sizes the offer table as well as the card, so it must equal the number of rows listed in Build.
constexpr int kOfferCount = 6;
// Fits the longer price list exactly: 528 + 146 * 5 + 132 + 64 = 1454, where the last 64 is the
// margin below the final row.
constexpr float kCardHeight = kContentTop + kOfferPitch * (kOfferCount - 1) + kOfferHeight + 64.0f;
constexpr Vector2 kPriceSize{236.0f, 100.0f};
constexpr float kBadgeSize = 96.0f;

// All that the counters, badges and offers need to know about a booster. The name also goes into
// object names, such as "ShopHintCounter" and "HintFlight", so changing it renames those objects
// too.
struct BoosterLook {
    BoosterType type;
    const char* name;
    const char* stat;  // the player's count in the record
    IconId icon;
    PaletteToken accent;
    const char* use;
};
// The order matters: OfferRow::booster, the counters and the flying icons all use the position in
// this array. Moving an entry without changing the offer table would sell one booster under
// another's name.
constexpr std::array<BoosterLook, 3> kBoosters{{
    {BoosterType::Hint, "Hint", "HintBooster", IconId::Hint, PaletteToken::AccentClassic,
     "Shows the next step"},
    {BoosterType::Skip, "Skip", "SkipBooster", IconId::Skip, PaletteToken::AccentMoves, "Solves the level"},
    {BoosterType::Key, "Key", "KeyBooster", IconId::Key, PaletteToken::AccentCountdown, "Buys a retry"},
}};

// A counter of the wallet strip that counts to every new value of its stat.
GameObject* WalletPill(GameObject& card, const std::string& name, const char* stat, IconId icon,
                       PaletteToken iconInk, float x, float width, Platform::Ease ease) {
    // The pill is anchored to the card's top by its centre, hence half the height added to
    // kWalletTop: 236 + 46 = 282.
    const Kit::CounterPillParts pill = Kit::CounterPill(
        card, name, {0.5f, 0.0f}, {x, kWalletTop + kWalletHeight / 2.0f}, {width, kWalletHeight},
        {.icon = icon, .iconInk = iconInk, .textSize = 40.0f, .fill = PaletteToken::SurfaceSunken});
    // Added to the text's own object and bound to a stat by its key, so no caller has to push new
    // values into the pill.
    auto* counter = pill.Text->gameObject().AddComponent<CurrencyElementBehaviour>();
    counter->_text = pill.Text;
    counter->_currencyStatKey = stat;
    counter->_decreaseDuration = 0.6f;
    counter->_increaseDuration = 0.6f;
    counter->_ease = ease;
    // The whole pill is returned, not its text, because the offers take it as the counter that
    // belongs to their booster.
    return pill.Root;
}

// A tab button whose face and label the shop panel paints.
Platform::Button* TabButton(GameObject& card, const std::string& name, const std::string& caption, float x,
                            Platform::Text** label) {
    // Starts at the unselected size. The corner radius is taken from the selected height instead,
    // 116 / 2 = 58, to match the faces made in TabLooks.
    GameObject* object = Kit::Placed(card, name, {0.5f, 0.0f}, {x, kTabCentreY}, kTabOtherSize);
    auto* face = object->AddComponent<Platform::Image>(Sprite::RoundedRect(kTabActiveSize.y / 2.0f));
    // The panel gives the tab two sizes with different proportions, so the face has to stretch to
    // fill either of them.
    face->SetPreserveAspect(false);
    // A starting colour set directly on the image, with no themed component, since the shop panel
    // repaints it. The label is unthemed for the same reason.
    face->SetColor(Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Light));
    auto* button = object->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    *label = Kit::Label(*Kit::Filled(*object, "Label", 24.0f, 0.0f, 24.0f, 0.0f), caption,
                        {.size = 40.0f, .bold = true, .themed = false});
    // The panel sets the size (larger when selected); it only shrinks to fit.
    (*label)->SetAutoSize(true, 20.0f, 0.0f);
    return button;
}

// Makes one entry per palette, with the vector index equal to the palette index. Each entry has a
// light and a dark face for an unselected tab and a single highlighted face for the selected one.
std::vector<HighlightableThemeIconData> TabLooks() {
    std::vector<HighlightableThemeIconData> looks;
    const Sprite face = Sprite::RoundedRect(kTabActiveSize.y / 2.0f);
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        HighlightableThemeIconData look;
        look.LightIcon = {face, Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Light, theme)};
        look.DarkIcon = {face, Palette::Get(PaletteToken::SurfaceSunken, ThemeMode::Dark, theme)};
        look.HighlightedIcon = {face, Palette::Get(PaletteToken::AccentClassic, ThemeMode::Light, theme)};
        looks.push_back(look);
    }
    return looks;
}

// A booster in a round badge of its accent.
void Badge(GameObject& parent, const std::string& name, const BoosterLook& booster, Vector2 anchor,
           Vector2 position, float size) {
    GameObject* badge = Kit::Placed(parent, name, anchor, position, {size, size});
    Kit::AddImage(*badge, Sprite::Circle(), booster.accent);
    // The icon scales with the badge: 0.58 of a list badge of 96 is about 56, and of a flying
    // badge of 80 about 46.
    Kit::Icon(*badge, "Icon", booster.icon, {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.58f,
              PaletteToken::InkOnAccent);
}

// The name goes to the price button's object, and the line around it gets the same name with "Row"
// appended, so the two can be told apart in the tree. The keys are passed on as they are, which
// leaves cost and quantity to the configuration.
struct OfferRow {
    const char* name;
    const char* costKey;
    const char* countKey;
    int booster;  // index into kBoosters
};

// One line of the price list: the booster, what the pack holds, and its price on the button.
void Offer(GameObject& tab, const OfferRow& row, int index, GameObject* flyingIcon, GameObject* counter,
           ShopPanel* shop, const BuildContext& context) {
    // The index is used unchecked, so a table row must name a position from 0 to 2.
    const BoosterLook& booster = kBoosters[static_cast<size_t>(row.booster)];
    GameObject* line = Kit::Row(tab, std::string(row.name) + "Row", kOfferPitch * static_cast<float>(index),
                                {Layout::CardContentWidth, kOfferHeight});
    Kit::AddImage(*line, Sprite::RoundedRect(Layout::CardRowRadius), PaletteToken::SurfaceSunken);
    Badge(*line, "Badge", booster, {0.0f, 0.5f}, {24.0f + kBadgeSize / 2.0f, 0.0f}, kBadgeSize);

    // Badge plus a margin of 24 on each side: 24 + 96 + 24 = 144.
    constexpr float kTextLeft = 24.0f + kBadgeSize + 24.0f;
    // What remains between the badge and the price. The 40 covers the button's inset of 16 from
    // the edge and a gap of 24 before it, so a long text cannot run under the button.
    constexpr float kTextWidth = Layout::CardContentWidth - kTextLeft - kPriceSize.x - 40.0f;
    // The $Count token stays in the text here. The offer behaviour receives this label together
    // with the key of the pack's quantity.
    Platform::Text* count = Kit::Label(
        *Kit::Placed(*line, "Count", {0.0f, 0.5f}, {kTextLeft, -22.0f}, {kTextWidth, 60.0f}, {0.0f, 0.5f}),
        std::string(booster.name) + " x$Count", {.size = 46.0f, .bold = true, .align = TextAlign::Left});
    Kit::Label(
        *Kit::Placed(*line, "Use", {0.0f, 0.5f}, {kTextLeft, 30.0f}, {kTextWidth, 44.0f}, {0.0f, 0.5f}),
        booster.use, {.size = 34.0f, .ink = PaletteToken::Muted, .align = TextAlign::Left});

    GameObject* price =
        Kit::Placed(*line, row.name, {1.0f, 0.5f}, {-16.0f - kPriceSize.x / 2.0f, 0.0f}, kPriceSize);
    Platform::Button* button =
        Kit::MakeButton(*price, Sprite::RoundedRect(kPriceSize.y / 2.0f), PaletteToken::AccentClassic);
    Kit::Icon(*price, "Coin", IconId::Coin, {0.0f, 0.5f}, {52.0f, 0.0f}, 56.0f, PaletteToken::Gold);
    Platform::Text* cost = Kit::Label(
        *Kit::Placed(*price, "Cost", {0.0f, 0.5f}, {92.0f, 0.0f}, {124.0f, 64.0f}, {0.0f, 0.5f}), "0",
        {.size = 44.0f, .bold = true, .ink = PaletteToken::InkOnAccent, .align = TextAlign::Left});

    // Sits on the price button's object and gets everything a purchase involves: the button, both
    // texts, the configuration keys, the icon to fly and the counter it belongs to. The two packs
    // of one booster share the same icon and counter.
    auto* offer = price->AddComponent<BoosterOfferElementBehaviour>();
    offer->_button = button;
    offer->_shopPanel = shop;
    offer->_costText = cost;
    offer->_countText = count;
    offer->_boosterType = booster.type;
    offer->_costConfigKey = row.costKey;
    offer->_countConfigKey = row.countKey;
    offer->_flyingIcon = flyingIcon;
    offer->_boosterCounter = counter;
    offer->_audio = context.Audio;
    offer->_purchaseClip = Platform::ClipId::Coin;
}

// Tab 0: the daily coins for a rewarded video, and where else coins come from.
DailyCoinShopElementBehaviour* CoinsTab(GameObject& tab, GameObject** buttonOut) {
    constexpr float kOfferCardHeight = 640.0f;
    GameObject* offerCard = Kit::Row(tab, "DailyCoins", 0.0f, {Layout::CardContentWidth, kOfferCardHeight});
    Kit::AddImage(*offerCard, Sprite::RoundedRect(Layout::CardRowRadius), PaletteToken::SurfaceSunken);
    Kit::Icon(*offerCard, "Coin", IconId::Coin, {0.5f, 0.0f}, {0.0f, 110.0f}, 130.0f, PaletteToken::Gold);
    Kit::TextRow(*offerCard, "Title", 200.0f, 80.0f, "Daily coins", Kit::Strong(56.0f));
    // Holds a $Count token as well, and goes to the daily coin element below as its text.
    Platform::Text* earn =
        Kit::Label(*Kit::Row(*offerCard, "EarnText", 290.0f, {Layout::CardContentWidth - 80.0f, 110.0f}),
                   "Watch a short video to earn $Count coins, once a day.", Kit::Body(42.0f));

    // Groups the button with its note, so that one switch removes both. A later addition that
    // should vanish with the claim belongs in here, not on the card.
    GameObject* offer = Kit::Filled(*offerCard, "DailyCoinOffer");
    Platform::Button* claim =
        Kit::WideButton(*offer, "DailyCoinShopButton", 416.0f, "", Kit::ButtonKind::Primary);
    // Replaces the size the wide button was built with, so this must come after WideButton.
    claim->transform().SetSizeDelta({560.0f, 130.0f});
    Kit::IconCaption(claim->gameObject(), "Look", IconId::Play, PaletteToken::InkOnAccent, "Watch video",
                     PaletteToken::InkOnAccent);
    auto* video = claim->gameObject().AddComponent<RewardedVideoButtonBehaviour>();
    video->_button = claim;
    video->_source = "ShopDailyCoin";
    GameObject* note = &Kit::TextRow(*offer, "DailyCoinUnavailable", 566.0f, 44.0f,
                                     "No video can be shown right now", Kit::Caption())
                            ->gameObject();
    // A child of the card and not of the offer, or it would vanish along with the offer it
    // replaces. It spans 440 to 540, within the button's place from 416 on.
    GameObject* taken =
        &Kit::TextRow(*offerCard, "DailyCoinClaimed", 440.0f, 100.0f, "Claimed today. Come back tomorrow!",
                      Kit::Strong(44.0f, PaletteToken::Muted))
             ->gameObject();

    auto* element = offerCard->AddComponent<DailyCoinShopElementBehaviour>();
    element->_earnCoinText = earn;
    // The whole offer goes once claimed; the daily element brings it back the next day.
    element->_claimButton = offer;
    element->_unavailableNote = note;
    // Works on the same card as the element above but with a different task: it holds the claim
    // day's key and the two objects that stand for unclaimed and claimed.
    auto* daily = offerCard->AddComponent<DailyElementBehaviour>();
    daily->_claimDayStatKey = DailyClaim::kCoinClaimDayKey;
    daily->_target = offer;
    daily->_claimedTarget = taken;
    daily->_followChanges = true;

    // Only what pays: a passed level pays nothing, a streak and the daily gift do.
    Kit::TextRow(tab, "CoinSources", kOfferCardHeight + 48.0f, 120.0f,
                 "Coins also come with streaks and the daily gift.", Kit::Body(42.0f));
    *buttonOut = &claim->gameObject();
    // The caller gets two results, the element as the return value and the button's object through
    // buttonOut, which must not be null.
    return element;
}

}  // namespace

ShopPanelView ShopPanelView::Build(GameObject& layer, const BuildContext& context) {
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "ShopPanel",
                                                             .cardHeight = kCardHeight,
                                                             .title = "Shop",
                                                             .closeButtonName = "ShopCloseButton",
                                                             .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    // Comes before the rows because every offer stores this pointer. The component's own fields
    // are still unset here and are filled near the end.
    auto* shop = p.Root->AddComponent<ShopPanel>();

    // The wallet: coins, then what the packs add to.
    constexpr float kCoinWidth = 232.0f;
    constexpr float kBoosterWidth = 168.0f;
    constexpr float kWalletGap = 12.0f;
    // One coin pill and three booster pills, each of the latter with a gap before it: 232 + 3 *
    // (168 + 12) = 772.
    constexpr float kWalletWidth = kCoinWidth + 3.0f * (kBoosterWidth + kWalletGap);
    // Centre of the first pill when the strip is centred on the card: -386 + 116 = -270.
    float x = -kWalletWidth / 2.0f + kCoinWidth / 2.0f;
    WalletPill(card, "ShopCoinCounter", "Coin", IconId::Coin, PaletteToken::Gold, x, kCoinWidth,
               Platform::Ease::OutCubic);
    // From centre to centre, half of each pill plus the gap: -270 + 116 + 12 + 84 = -58. The loop
    // then moves on by 180 to 122 and 302, and the last pill ends at 302 + 84 = 386, as far right
    // as the first begins on the left.
    x += kCoinWidth / 2.0f + kWalletGap + kBoosterWidth / 2.0f;
    std::array<GameObject*, 3> counters{};
    for (size_t i = 0; i < kBoosters.size(); ++i, x += kBoosterWidth + kWalletGap)
        counters[i] = WalletPill(card, std::string("Shop") + kBoosters[i].name + "Counter", kBoosters[i].stat,
                                 kBoosters[i].icon, kBoosters[i].accent, x, kBoosterWidth,
                                 // Up late: the count goes up as the bought booster lands.
                                 Platform::Ease::InCubic);

    Platform::Text* coinsLabel = nullptr;
    Platform::Text* boostersLabel = nullptr;
    // The labels come back through the last argument, since the panel needs them apart from the
    // buttons.
    Platform::Button* coinsButton = TabButton(card, "ShopTab0", "Coins", -kTabOffsetX, &coinsLabel);
    Platform::Button* boostersButton = TabButton(card, "ShopTab1", "Boosters", kTabOffsetX, &boostersLabel);

    GameObject* coinsTab = Kit::Filled(card, "ShopCoinsTab", 0.0f, kContentTop, 0.0f, 0.0f);
    GameObject* boostersTab = Kit::Filled(card, "ShopBoostersTab", 0.0f, kContentTop, 0.0f, 0.0f);
    // The coins tab is the one left on after building. Both tabs fill the same area, so leaving
    // this one active would draw them over each other.
    boostersTab->SetActive(false);
    GameObject* dailyCoinButton = nullptr;
    DailyCoinShopElementBehaviour* dailyCoins = CoinsTab(*coinsTab, &dailyCoinButton);

    // Above the list: the booster that flies from a bought pack to its counter.
    std::array<GameObject*, 3> flights{};
    for (size_t i = 0; i < kBoosters.size(); ++i) {
        // One per booster, created after the tabs on the same card so that it is drawn over them.
        // It waits in the middle of the card, switched off.
        flights[i] = Kit::Placed(card, std::string(kBoosters[i].name) + "Flight", {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {80.0f, 80.0f});
        Badge(*flights[i], "Look", kBoosters[i], {0.5f, 0.5f}, {0.0f, 0.0f}, 80.0f);
        flights[i]->SetActive(false);
    }
    using namespace Game::Models::ConfigKeys;
    // The last number is the position in kBoosters. A seventh row would not compile, but a missing
    // one would leave an entry with null strings, and Offer builds a std::string from the name.
    const OfferRow rows[kOfferCount] = {
        {"HintOfferOne", HintOfferOneCost, HintOfferOneQuantity, 0},
        {"HintOfferTwo", HintOfferTwoCost, HintOfferTwoQuantity, 0},
        {"SkipOfferOne", SkipOfferOneCost, SkipOfferOneQuantity, 1},
        {"SkipOfferTwo", SkipOfferTwoCost, SkipOfferTwoQuantity, 1},
        {"KeyOfferOne", KeyOfferOneCost, KeyOfferOneQuantity, 2},
        {"KeyOfferTwo", KeyOfferTwoCost, KeyOfferTwoQuantity, 2},
    };
    for (int i = 0; i < kOfferCount; ++i) {
        // Picks the icon and the counter with the same index, so a "SkipOfferTwo" row with index 1
        // gets the Skip flight and the Skip counter.
        const auto booster = static_cast<size_t>(rows[i].booster);
        Offer(*boostersTab, rows[i], i, flights[booster], counters[booster], shop, context);
    }

    // These three lists run in parallel, with coins at 0 and boosters at 1. A new tab needs an
    // entry in each, in the same position.
    shop->_tabs = {coinsTab, boostersTab};
    shop->_buttons = {coinsButton, boostersButton};
    shop->_buttonTexts = {coinsLabel, boostersLabel};
    shop->_themes = TabLooks();
    shop->_activeButtonFontSize = 46;
    shop->_deactiveButtonFontSize = 40;
    shop->_activeButtonSize = kTabActiveSize;
    shop->_deactiveButtonSize = kTabOtherSize;
    // White on the accent by day; by night the two trade places (ink on the accent).
    shop->_activeTextColor = Palette::Get(PaletteToken::InkOnAccent, ThemeMode::Light);
    shop->_deactiveTextColor = Palette::Get(PaletteToken::Ink, ThemeMode::Light);
    // Called after the lists, looks, sizes and colours are assigned, because painting the tabs
    // depends on them. Moving it up would run it on unset fields.
    shop->SwitchTheme(0, ThemeMode::Light);

    ShopPanelView view;
    view.Root = p.Root;
    view.Panel = shop;
    view.DailyCoins = dailyCoins;
    view.DailyCoinButton = dailyCoinButton;
    // Finds the video component that CoinsTab put on this same object, which saves passing it out
    // as a third result.
    view.DailyCoinVideo = dailyCoinButton->GetComponent<RewardedVideoButtonBehaviour>();
    return view;
}

}  // namespace App
