/*
 * Builds the test banner closed: a band on the bottom edge with a thin rim, an "Ad" mark and an
 * empty label. The strip component on the root is given that label.
 */
#include "app/assembly/ads/TestBannerView.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/SafeAreaFit.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using Game::Presentation::PaletteToken;
using Platform::GameObject;

// A full-width band `height` tall on the parent's bottom edge.
GameObject* BottomBand(GameObject& parent, const char* name, float height) {
    GameObject* band = Kit::Child(parent, name);
    Platform::RectTransform& t = band->transform();
    // Anchors count y downwards, so 1 is the bottom edge. The x anchors span the parent, so a
    // width delta of 0 means its full width; the pivot at 1 makes the band grow upwards.
    t.SetAnchorMin({0.0f, 1.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetPivot({0.5f, 1.0f});
    t.SetSizeDelta({0.0f, height});
    t.SetAnchoredPosition({0.0f, 0.0f});
    return band;
}

}  // namespace

TestBannerView TestBannerView::Build(GameObject& layer, const BuildContext&) {
    GameObject* root = BottomBand(layer, "TestBanner", Layout::BannerHeight);
    root->AddComponent<Platform::SafeAreaFit>();
    root->SetActive(false);
    // A banner takes the taps that land on it.
    Kit::Paint(*root->AddComponent<Platform::InputBlocker>(), PaletteToken::SurfaceSunken);
    // The bottom inset leaves just the top 3 units of the band for the rim.
    Kit::AddImage(*Kit::Filled(*root, "Rim", 0.0f, 0.0f, 0.0f, Layout::BannerHeight - 3.0f),
                  Platform::Sprite::Rectangle(), PaletteToken::Outline);
    GameObject* mark = Kit::Placed(*root, "AdMark", {0.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 48.0f});
    Kit::Surface(*mark, PaletteToken::Surface, 24.0f);
    Kit::Label(*Kit::Filled(*mark, "Text"), "Ad", Kit::Strong(30.0f, PaletteToken::Muted));
    // The mark is centred at 70 and 84 wide, so it ends at 112; the left inset of 140 keeps the
    // text 28 clear of it.
    Platform::Text* label = Kit::Label(*Kit::Filled(*root, "BannerText", 140.0f, 10.0f, 40.0f, 10.0f), "",
                                       {.size = 34.0f, .bold = true, .ink = PaletteToken::Ink});

    auto* strip = root->AddComponent<Platform::Ads::TestBannerStrip>();
    strip->_label = label;

    TestBannerView view;
    view.Root = root;
    view.Strip = strip;
    return view;
}

}  // namespace App
