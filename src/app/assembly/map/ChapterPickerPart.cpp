#include <string>

#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/map/ProgressPanelParts.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "progress/map/ChapterListBank.h"
#include "progress/map/ChapterScrollSwitchBehaviour.h"
#include "progress/map/PickerMaterial.h"
#include "progress/map/ScrollChapterBox.h"
#include "progress/map/TwoElementScroll.h"

namespace App::ProgressPanelParts {

namespace {

using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::Vector2;

// Between chapter centres: a box is a tap target.
constexpr float kSpacing = Game::Presentation::Layout::MinTouchTarget;
constexpr int kMostBoxes = 9;
constexpr Vector2 kBandSize{188.0f, 92.0f};
// A box is as tall as the step between centres, so neighbours touch without overlapping. The band,
// 92 high, stays 6 inside the step at top and bottom.
constexpr Vector2 kBoxSize{200.0f, kSpacing};
constexpr float kNumberSize = 64.0f;

// A clipped strip that takes drags anywhere on it.
void MakeViewport(GameObject& object) {
    object.AddComponent<Platform::RectMask>();
    // The clear image draws nothing but gives the strip a surface to touch between the numbers.
    object.AddComponent<Platform::Image>(Platform::Sprite::Rectangle(), Platform::Color::Clear());
}

ScrollChapterBox* ChapterBox(GameObject& parent, const std::string& name, float y,
                             const std::shared_ptr<PickerMaterial>& material) {
    GameObject* box = Kit::Placed(parent, name, {0.5f, 0.5f}, {0.0f, y}, kBoxSize);
    // Takes the tap that turns the picker to it; drags pass on to the picker.
    box->AddComponent<Platform::Image>(Platform::Sprite::Rectangle(), Platform::Color::Clear());
    auto* chapter = box->AddComponent<ScrollChapterBox>();
    chapter->_material = material;
    // Painted by the picker's material, not by the theme.
    chapter->_text = Kit::Label(*Kit::Placed(*box, "Number", {0.5f, 0.5f}, {0.0f, 0.0f}, {kBoxSize.x, 80.0f}),
                                "", {.size = kNumberSize, .bold = true, .themed = false});
    return chapter;
}

}  // namespace

Picker BuildPicker(GameObject& card) {
    Picker picker;
    picker.Material = std::make_shared<PickerMaterial>();
    GameObject* well = Kit::Placed(card, "ChapterPicker", {0.0f, 0.0f}, {kPadding, kBodyTop},
                                   {kPickerWidth, kBodyBottom - kBodyTop}, {0.0f, 0.0f});
    Kit::Surface(*well, PaletteToken::SurfaceSunken, Game::Presentation::Layout::CardRowRadius);

    // Painted in the mode's accent by the panel's accent behaviour.
    picker.Band = Kit::Placed(*well, "FocusBand", {0.5f, 0.5f}, {0.0f, 0.0f}, kBandSize);
    // A radius of half the height gives the band fully round ends. It takes no touches, so it
    // cannot get in the way of a drag.
    picker.Band->AddComponent<Platform::Image>(Platform::Sprite::RoundedRect(kBandSize.y / 2.0f))
        ->SetRaycastTarget(false);

    // The wheel is sized to its boxes when the panel opens.
    GameObject* wheel = Kit::Placed(*well, "ChapterList", {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {kPickerWidth, kSpacing * static_cast<float>(kMostBoxes)});
    MakeViewport(*wheel);
    // The boxes all start at the centre; the list is given the step between them below.
    for (int i = 0; i < kMostBoxes; ++i)
        ChapterBox(*wheel, "ChapterBox" + std::to_string(i), 0.0f, picker.Material);
    picker.Bank = wheel->AddComponent<ChapterListBank>();
    picker.List = wheel->AddComponent<Platform::CircularList>();
    // The bank has to be added before this line, as the list is handed a pointer to it.
    picker.List->SetContentSource(picker.Bank);
    picker.List->SetBoxSpacing(kSpacing);

    // Chapter 1 in the middle, chapter 2 a step below it.
    GameObject* two =
        Kit::Placed(*well, "TwoChapterScroll", {0.5f, 0.5f}, {0.0f, 0.0f}, {kPickerWidth, kSpacing * 3.0f});
    MakeViewport(*two);
    // No height: the boxes keep still and only take the band's colour.
    GameObject* content = Kit::Placed(*two, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, {kPickerWidth, 0.0f});
    // Chapter 1 lands at 0 and chapter 2 at 104. The window is 3 * 104 = 312 high, reaching 156
    // below its centre, which is just where chapter 2's box ends. These boxes get their content
    // here, once, as no bank feeds them.
    for (int no : {1, 2}) {
        ChapterContent chapter;
        chapter.No = no;
        ChapterBox(*content, "Chapter" + std::to_string(no), kSpacing * static_cast<float>(no - 1),
                   picker.Material)
            ->UpdateDisplayContent(chapter);
    }
    picker.Two = two->AddComponent<TwoElementScroll>();
    picker.Two->_parent = content;
    picker.Two->SetSpacing(kSpacing);

    auto* chooser = well->AddComponent<ChapterScrollSwitchBehaviour>();
    chooser->_chapterBank = picker.Bank;
    chooser->_circularScroll = picker.List;
    return picker;
}

}  // namespace App::ProgressPanelParts
