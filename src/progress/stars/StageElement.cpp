/*
 * Switches a cell between its two looks: Set shows level, target and stars and turns the chapter
 * container off, while ShowChapter does the reverse, so one cell can be reused for either.
 */
#include "progress/stars/StageElement.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

namespace {

// Without a value the old text stays and only the visibility changes, which is how ShowChapter
// hides the level and the target.
void Show(const Platform::Ref<Platform::Text>& text, bool shown, const std::string* value = nullptr) {
    Platform::Text* t = text.Get();
    if (t == nullptr) return;
    if (value) t->SetText(*value);
    t->gameObject().SetActive(shown);
}

}  // namespace

void StageElement::Set(int level, int targetDigit, int starCount) {
    if (Platform::GameObject* container = _chapterContainer.Get()) container->SetActive(false);
    const std::string levelText = std::to_string(level);
    const std::string targetText = std::to_string(targetDigit);
    Show(_levelText, true, &levelText);
    Show(_targetText, true, &targetText);
    for (size_t i = 0; i < _stars.size(); ++i) {
        Platform::Image* star = _stars[i].Get();
        if (star == nullptr) continue;
        star->gameObject().SetActive(true);
        // Stars light from the front: with a count of 2 and three images, images 0 and 1 turn
        // white and image 2 is dimmed.
        const bool earned = static_cast<int>(i) < starCount;
        star->SetColor(earned ? Platform::Color::White() : Platform::Color{1.0f, 1.0f, 1.0f, kDimAlpha});
    }
}

void StageElement::ShowChapter(int chapterNo) {
    if (Platform::GameObject* container = _chapterContainer.Get()) container->SetActive(true);
    const std::string chapterText = std::to_string(chapterNo);
    Show(_chapterText, true, &chapterText);
    Show(_levelText, false);
    Show(_targetText, false);
    for (const auto& slot : _stars)
        if (Platform::Image* star = slot.Get()) star->gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
