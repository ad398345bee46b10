/*
 * Fills and opens the chapter-end popup, then on the button click hands the number kept by Show to
 * the current session and closes. Show has to come first, because OnClick passes whatever number
 * was stored last.
 */
#include "progress/stars/ChapterEndController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

namespace {

// Entry (chapter - 1) of a list, cycling; empty for an empty list.
const std::string* Pick(const std::vector<std::string>& texts, int chapter) {
    if (texts.empty()) return nullptr;
    const int n = static_cast<int>(texts.size());
    // The double modulo keeps the index in range for chapters below 1 too: with three texts,
    // chapter 4 gives entry 0 and chapter 0 gives entry 2.
    return &texts[static_cast<size_t>(((chapter - 1) % n + n) % n)];
}

}  // namespace

void ChapterEndController::Start() {
    if (Platform::Button* button = NextChapterButton.Get())
        _live += button->onClick.Subscribe(this, &ChapterEndController::OnClick);
}

void ChapterEndController::OnDestroy() {
    _live.Clear();
}

void ChapterEndController::Show(int number) {
    _number = number;
    const ILevelSession* session = ILevelSession::Current();
    // Without a session the texts of chapter 1 are used; an empty list leaves its label as it was.
    const int chapter = session ? session->ChapterNo() : 1;
    if (Platform::Text* text = EndingTypeText.Get())
        if (const std::string* line = Pick(CongratulationsTexts, chapter)) text->SetText(*line);
    if (Platform::Text* text = StateText.Get())
        if (const std::string* line = Pick(States, chapter)) text->SetText(*line);
    if (Platform::GameObject* popup = MenuParent.Get()) popup->SetActive(true);
}

void ChapterEndController::Hide() {
    if (Platform::GameObject* popup = MenuParent.Get()) popup->SetActive(false);
}

void ChapterEndController::OnClick() {
    // The session is looked up at click time; if there is none, the popup just closes.
    if (ILevelSession* session = ILevelSession::Current()) session->Pass(true, _number);
    Hide();
}

}  // namespace Game::Behaviours
