/*
 * Builds the six level cells of the progress panel, two across and three down, in the space below
 * the chapter row. The looks for all palettes and both theme modes are worked out once and given
 * to each cell, which then colours itself by state and theme. The frontier rings follow the mode's
 * accent instead, so they are collected in a list that the caller passes in.
 */
#include <string>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/map/ProgressPanelParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progress/map/ChapterLightsAnimationBehaviour.h"
#include "progress/map/LevelElement.h"

namespace App::ProgressPanelParts {

namespace {

using namespace Game::Behaviours;
using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Sprite;
using Platform::Vector2;

constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr float kGap = 32.0f;
constexpr float kGridTop = kBodyTop + kChapterRowHeight + 30.0f;
// The cells take what the gaps leave: two columns and one gap fill the grid's width, three rows
// and two gaps the height down to the body's bottom. Changing the counts or the gap resizes the
// cells, but not the fixed text and star positions inside them.
constexpr Vector2 kCellSize{(kGridWidth - kGap * (kColumns - 1)) / kColumns,
                            (kBodyBottom - kGridTop - kGap * (kRows - 1)) / kRows};
constexpr float kCellRadius = 44.0f;
constexpr float kStarSize = 46.0f;
// Leaves 12 between stars: four of them span 3 * 58 + 46 = 220, as wide as the text boxes above
// them.
constexpr float kStarPitch = 58.0f;

ThemeSprite Painted(Sprite sprite, PaletteToken token, ThemeMode mode, int theme) {
    return {sprite, Palette::Get(token, mode, theme)};
}

// A level that can be played sits on a sunken tile; one not reached yet is an
// outline with quiet text. Lit stars are filled gold, unlit ones an outline in the
// game's unlit grey.
std::vector<ThemeLevelData> CellLooks() {
    const Sprite filled = Sprite::RoundedRect(kCellRadius);
    const Sprite outline = Sprite::RoundedRectOutline(kCellRadius, 4.0f);
    const Sprite star = Sprite::StarShape();
    std::vector<ThemeLevelData> looks;
    // One entry per palette, pushed in order, so an entry's index is its palette number.
    for (int theme = 0; theme < Palette::kPaletteCount; ++theme) {
        ThemeLevelData d;
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            // Picks which half of the entry this pass fills: each conditional below names the dark
            // or the light field and assigns to it. A new field needs both of its names there.
            const bool dark = mode == ThemeMode::Dark;
            (dark ? d.DarkIcon : d.LightIcon) = Painted(filled, PaletteToken::SurfaceSunken, mode, theme);
            (dark ? d.DarkDeactive : d.LightDeactive) = Painted(outline, PaletteToken::Outline, mode, theme);
            (dark ? d.DarkTextColor : d.LightTextColor) = Palette::Get(PaletteToken::Ink, mode, theme);
            (dark ? d.DarkDeactiveTextColor : d.LightDeactiveTextColor) =
                Palette::Get(PaletteToken::Muted, mode, theme);
            (dark ? d.DarkActiveStar : d.LightActiveStar) = Painted(star, PaletteToken::Gold, mode, theme);
            (dark ? d.DarkDeactiveStar : d.LightDeactiveStar) =
                ThemeSprite(Kit::UnlitStarShape(kStarSize), Game::Presentation::kUnlitStar);
        }
        looks.push_back(d);
    }
    return looks;
}

// The frontier's ring in the mode's accent, with a slowly turning sparkle on its corner.
GameObject* FrontierMark(GameObject& cell, std::vector<Platform::Graphic*>& accented) {
    GameObject* mark = Kit::Filled(cell, "FrontierMark");
    auto* ring = mark->AddComponent<Platform::Image>(Sprite::RoundedRectOutline(kCellRadius, 8.0f));
    ring->SetPreserveAspect(false);
    // The ring covers the whole cell, so it must not catch the touch meant for the cell's button.
    ring->SetRaycastTarget(false);
    accented.push_back(ring);
    // Centred 40 in from the right edge and 40 down from the top, so the sparkle stays inside the
    // cell's corner.
    GameObject* sparkle = Kit::Placed(*mark, "Sparkle", {1.0f, 0.0f}, {-40.0f, 40.0f}, {52.0f, 52.0f});
    Kit::AddImage(*sparkle, Sprite::FromIcon(Platform::IconId::Sparkle), PaletteToken::Gold);
    sparkle->AddComponent<ChapterLightsAnimationBehaviour>();
    // Hidden on every cell at first; the cell holds the mark and can show it when its level is the
    // frontier.
    mark->SetActive(false);
    return mark;
}

LevelElement* Cell(GameObject& card, int index, const std::vector<ThemeLevelData>& looks,
                   std::vector<Platform::Graphic*>& accented) {
    // Cells fill row by row: index 3 gives column 1 and row 1, the right cell of the middle row.
    // Names count from one, so that cell is LevelCell4.
    const int column = index % kColumns;
    const int row = index / kColumns;
    const Vector2 position{kGridLeft + (kCellSize.x + kGap) * static_cast<float>(column),
                           kGridTop + (kCellSize.y + kGap) * static_cast<float>(row)};
    GameObject* cell = Kit::Placed(card, "LevelCell" + std::to_string(index + 1), {0.0f, 0.0f}, position,
                                   kCellSize, {0.0f, 0.0f});
    auto* background = cell->AddComponent<Platform::Image>(Sprite::RoundedRect(kCellRadius));
    background->SetPreserveAspect(false);
    auto* button = cell->AddComponent<Platform::Button>();
    button->SetTargetGraphic(background);
    // A level not reached yet has its own look; the button does not fade it further.
    Platform::ColorBlock colors;
    colors.disabled = Platform::Color::White();
    button->SetColors(colors);

    // Coloured by the cell itself, by state and theme.
    const Kit::TextLook caption{.size = 32.0f, .bold = true, .themed = false};
    const Kit::TextLook number{.size = 104.0f, .bold = true, .themed = false};
    auto* element = cell->AddComponent<LevelElement>();
    element->_levelText = Kit::Label(
        *Kit::Placed(*cell, "LevelText", {0.5f, 0.0f}, {0.0f, 44.0f}, {220.0f, 44.0f}), "LEVEL", caption);
    element->_levelNumberText = Kit::Label(
        *Kit::Placed(*cell, "LevelNumber", {0.5f, 0.0f}, {0.0f, 130.0f}, {220.0f, 120.0f}), "0", number);
    GameObject* stars =
        Kit::Placed(*cell, "Stars", {0.5f, 0.0f}, {0.0f, 228.0f}, {kStarPitch * 4.0f, kStarSize});
    for (Platform::Image* star : Kit::StarRow(*stars, 4, kStarSize, kStarPitch))
        element->_stars.emplace_back(star);
    element->_background = background;
    element->_button = button;
    element->_frontierMark = FrontierMark(*cell, accented);
    element->_themes = looks;
    // The light look until the theme controller speaks.
    element->SwitchTheme(0, ThemeMode::Light);
    return element;
}

}  // namespace

// The cells come back in reading order, which is also the order of their names. One ring per cell
// is appended to `accented`, and whatever the list already holds is kept.
std::vector<LevelElement*> BuildLevelCells(GameObject& card, std::vector<Platform::Graphic*>& accented) {
    const std::vector<ThemeLevelData> looks = CellLooks();
    std::vector<LevelElement*> cells;
    for (int i = 0; i < kColumns * kRows; ++i) cells.push_back(Cell(card, i, looks, accented));
    return cells;
}

}  // namespace App::ProgressPanelParts
