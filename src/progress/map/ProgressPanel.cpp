/*
 * Runs a screen where a chapter is picked and one of its levels replayed. Enabling it reads the
 * mode and chapter in play, paints and fills the view, then places one of two pickers; disabling
 * it drops the subscriptions and key bindings. Picker events and the Up and Down keys lead to one
 * chapter change that refills the level cells. A tapped cell either loads its level at once or
 * first spends a Key and waits for an animation. The pending replay is the state that links these
 * paths: while it is set, further taps and key steps are ignored, and closing the screen refunds
 * the Key.
 */
#include "progress/map/ProgressPanel.h"

#include "analytics/AnalyticsLogger.h"

#include <cstdio>
#include <string>

#include "config/Config.h"
#include "platform/engine/RectTransform.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/LevelController.h"
#include "play/LevelSession.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/themes/ThemeController.h"
#include "progress/map/ChapterListBank.h"
#include "progress/map/LevelElement.h"
#include "progress/map/ScrollChapterBox.h"
#include "progress/map/TwoElementScroll.h"
#include "progress/stars/StarController.h"
#include "record/AppData.h"
#include "record/Wallet.h"
#include "services/haptics/VibrationController.h"
#include "shop/ShopPanel.h"

namespace Game::Behaviours {

using Controllers::ThemeMode;
using Essentials::Controllers::AppData;

namespace {

// Writes into a fixed buffer bounded by its size, so 0.6 gives "0.60" and an overlong number would
// be cut short, not overrun.
std::string Fixed2(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// Classic leaves the switch for the shared return, which also serves a value outside the enum, so
// the result is never null.
const char* ProgressPanel::ModeTitle(GameMode mode) {
    switch (mode) {
        case GameMode::Moves:
            return "Move Chapters";
        case GameMode::Countdown:
            return "Countdown Chapters";
        case GameMode::Classic:
            break;
    }
    return "Classic Chapters";
}

// Needs both the band and the material; without either, nothing is measured and canvas changes are
// not followed. The log gives the band as centre and half height: a range of 0.55 to 0.65 is
// logged as (0.60, 0.05).
void ProgressPanel::Awake() {
    if (!_focusBackgroundRect.Get() || !_colorMaskMaterial) return;
    UpdateMaskArea();
    const Platform::Vector2 range = _colorMaskMaterial->WhiteAreaRange;
    Platform::Log::Info("Mask Area: (" + Fixed2((range.x + range.y) * 0.5f) + ", " +
                        Fixed2((range.y - range.x) * 0.5f) + ")");
    _canvasChanged = Platform::CanvasScaler::Changed.Subscribe([this] { UpdateMaskArea(); });
}

// Divides the band's world centre and scaled height by the canvas height. On a canvas 2000 high, a
// band centred at 1200 and 200 high at scale 1 gives 0.6 and 0.05, so the range becomes 0.55 to
// 0.65.
void ProgressPanel::UpdateMaskArea() {
    const Platform::GameObject* band = _focusBackgroundRect.Get();
    if (!band || !_colorMaskMaterial) return;
    const Platform::RectTransform& t = band->transform();
    const float screen = Platform::RectTransform::CanvasSize().y;
    const float centre = Platform::UiTree::WorldCenter(t).y / screen;
    const float half = t.Size().y * t.WorldScale().y / screen * 0.5f;
    _colorMaskMaterial->WhiteAreaRange = {centre - half, centre + half};
}

void ProgressPanel::OnEnable() {
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogEvent("ProgressPanelOpened");
    const Controllers::ILevelSession* session = Controllers::ILevelSession::Current();
    _mode = Controllers::ILevelSession::CurrentMode();

    // Colours are applied once by hand and then followed through the event, since subscribing late
    // would miss the current theme.
    if (auto* theme = Controllers::ThemeController::Instance()) {
        ApplyPickerColors(theme->Theme(), theme->Mode());
        _live += theme->Updated.Subscribe(this, &ProgressPanel::ApplyPickerColors);
    } else {
        ApplyPickerColors(0, ThemeMode::Light);
    }
    if (Platform::GameObject* key = _keyElement.Get()) key->SetActive(IsChallengeMode(_mode));
    if (Platform::Text* title = _modeTitleText.Get()) title->SetText(ModeTitle(_mode));

    for (const auto& ref : _levels)
        if (LevelElement* level = ref.Get())
            _live += level->Clicked.Subscribe(this, &ProgressPanel::OnLevelClick);
    // Must run before ShowPicker, which places the picker on _chapter. Calling SetChapter
    // directly, not ChangeChapter, keeps the opening free of sound and haptics.
    SetChapter(session ? session->ChapterNo() : 1);

    int chapters = 0;
    if (ChapterListBank* bank = _chapterBank.Get()) {
        // The bank counts chapters for its own stored mode, so the mode has to be set before the
        // count is read.
        bank->SetMode(_mode);
        chapters = bank->GetContentCount();
    }
    ShowPicker(chapters);

    if (Platform::UiSystem* ui = Platform::UiSystem::Current()) {
        _keys.push_back(ui->Keys().Bind(
            Platform::Key::Up, [this] { StepPicker(-1); }, &gameObject(), true));
        _keys.push_back(ui->Keys().Bind(
            Platform::Key::Down, [this] { StepPicker(1); }, &gameObject(), true));
    }
}

void ProgressPanel::OnDisable() {
    _live.Clear();
    _keys.clear();
    // A Key paid for a replay that never loaded goes back to the player.
    if (_pendingReplay) {
        // Cleared along with the refund, so an animation callback that still arrives finds nothing
        // pending and cannot load the level for free.
        _pendingReplay.reset();
        Essentials::Controllers::Wallet::Credit(Essentials::Controllers::Wallet::KeyBooster, 1);
    }
    if (ActivationAnimationBehaviour* minus = _minusOneAnimation.Get()) minus->gameObject().SetActive(false);
    if (Platform::GameObject* blocker = _inputBlocker.Get()) blocker->SetActive(false);
}

// An index outside the table falls back to entry 0, which is why an empty table returns first. The
// two colours swap roles with the mode: in Dark the band takes DarkColor and the rest LightColor,
// in Light the reverse.
void ProgressPanel::ApplyPickerColors(int themeIndex, ThemeMode mode) {
    if (!_colorMaskMaterial || _themes.empty()) return;
    const ThemeColorData& colors =
        _themes[themeIndex >= 0 && static_cast<size_t>(themeIndex) < _themes.size() ? themeIndex : 0];
    const bool dark = mode == ThemeMode::Dark;
    _colorMaskMaterial->Color = dark ? colors.DarkColor : colors.LightColor;
    _colorMaskMaterial->MaskedColor = dark ? colors.LightColor : colors.DarkColor;
}

// With two chapters but no two-position scroller, the wheel is used instead. Each picker is
// positioned before its event is subscribed, so placing it is not taken for a player's choice.
void ProgressPanel::ShowPicker(int chapterCount) {
    Platform::CircularList* list = _circularScroll.Get();
    TwoElementScroll* two = _twoElementScroll.Get();
    if (chapterCount == 2 && two) {
        if (list) list->gameObject().SetActive(false);
        two->gameObject().SetActive(true);
        two->MovePosition(_chapter == 1 ? 0.0f : two->Spacing());
        _live += two->IndexChanged.Subscribe(this, &ProgressPanel::OnChapterChanged);
        return;
    }
    if (!list) return;
    // The wheel counts from zero while chapters count from one: chapter 3 is index 2.
    list->SetInitialFocus(_chapter - 1);
    // As tall as its boxes: a box turning over leaves at one clipped edge and comes in at the other.
    Platform::RectTransform& t = list->transform();
    // With 6 chapters the wheel has 5 boxes, so at a spacing of 100 it is 500 tall; the width is
    // left as it was.
    t.SetSizeDelta({t.SizeDelta().x,
                    static_cast<float>(ChapterListBank::BoxCountFor(chapterCount)) * list->BoxSpacing()});
    list->gameObject().SetActive(true);
    if (two) two->gameObject().SetActive(false);
    _live += list->FocusedBoxChanged.Subscribe(this, &ProgressPanel::OnFocusingBoxChanged);
    list->SetInteractable(chapterCount > 1);
}

void ProgressPanel::StepPicker(int chapters) {
    if (_pendingReplay) return;
    if (TwoElementScroll* two = _twoElementScroll.Get(); two && two->gameObject().ActiveInHierarchy()) {
        // There are just two rest positions, so a step goes straight to one end: Up to chapter 1
        // at 0, Down to chapter 2 at one spacing.
        two->Snap(chapters < 0 ? 0.0f : two->Spacing());
        return;
    }
    if (Platform::CircularList* list = _circularScroll.Get();
        list && list->gameObject().ActiveInHierarchy() && list->IsInteractable())
        list->Step(chapters);
}

void ProgressPanel::SetChapter(int chapter) {
    _chapter = chapter;
    if (Platform::Text* text = _chapterText.Get()) text->SetText("Chapter " + std::to_string(chapter));
    PopulateLevels(chapter);
}

void ProgressPanel::PopulateLevels(int chapterNo) {
    const AppData& data = AppData::Instance();
    const int frontierChapter = data.GetChapter(_mode);
    const int frontierLevel = data.GetLevel(_mode);
    const StarController* starController = StarController::Instance();
    const ChapterStars stars =
        starController ? starController->GetChapterStarCounts(chapterNo, _mode) : ChapterStars{};
    for (size_t i = 0; i < _levels.size(); ++i) {
        LevelElement* element = _levels[i].Get();
        if (!element) continue;
        const int level = static_cast<int>(i) + 1;
        // With the frontier at chapter 5, level 3, indices 0 to 2 open levels 1 to 3 of chapter 5,
        // and every level of chapter 4 is open.
        element->Set(level, stars.At(level),
                     static_cast<int>(i) < frontierLevel || chapterNo < frontierChapter);
        element->MarkFrontier(chapterNo == frontierChapter && level == frontierLevel);
    }
}

void ProgressPanel::OnChapterChanged(int chapterNo) {
    ChangeChapter(chapterNo);
}

void ProgressPanel::OnFocusingBoxChanged(Platform::ICircularListBox*, Platform::ICircularListBox* current) {
    // A null box, or one of another type, fails the cast and leaves the chapter unchanged.
    if (const auto* box = dynamic_cast<const ScrollChapterBox*>(current)) ChangeChapter(box->Chapter());
}

void ProgressPanel::ChangeChapter(int chapter) {
    // The two-position scroller names its rest again after a drag that did not leave it.
    if (chapter == _chapter) return;
    if (auto* vibration = Controllers::VibrationController::Instance()) vibration->PlaySelectionHaptic();
    _pickerSound.Play();
    SetChapter(chapter);
}

// In a challenge mode, a level short of full stars and not the frontier costs a Key; a failed
// debit opens the shop and leaves nothing pending. The replay is copied before the animation
// starts, so what loads is what was tapped.
void ProgressPanel::OnLevelClick(LevelElement& element) {
    if (_pendingReplay) return;
    const Replay replay{_chapter, element.Level(), _mode};
    AppData& data = AppData::Instance();
    // The frontier level is the one being played on, not a replay: it is never charged.
    const bool frontier = _chapter == data.GetChapter(_mode) && element.Level() == data.GetLevel(_mode);
    if (!IsChallengeMode(_mode) || frontier || element.StarCount() >= Models::Config::LevelMaxStarCount) {
        Play(replay, "Progress");
        return;
    }
    if (!Essentials::Controllers::Wallet::Debit(Essentials::Controllers::Wallet::KeyBooster, 1)) {
        if (ShopPanel* shop = ShopPanel::Instance()) shop->Show(1);
        return;
    }
    _pendingReplay = replay;
    if (Platform::GameObject* blocker = _inputBlocker.Get()) blocker->SetActive(true);
    ActivationAnimationBehaviour* minus = _minusOneAnimation.Get();
    if (!minus) {
        FinishPaidReplay();
        return;
    }
    // The replay finishes only after the animation has opened and closed again; until then the
    // blocker stays up and OnDisable can still refund the Key.
    minus->Open([this, minus] { minus->Close([this] { FinishPaidReplay(); }); });
}

void ProgressPanel::FinishPaidReplay() {
    if (!_pendingReplay) return;
    const Replay replay = *_pendingReplay;
    // Cleared before Play, because hiding the container may disable this panel, and OnDisable
    // would then refund a Key whose replay is loading. The local copy keeps the replay alive past
    // the reset.
    _pendingReplay.reset();
    if (Platform::GameObject* blocker = _inputBlocker.Get()) blocker->SetActive(false);
    Play(replay, "ProgressKey");
}

void ProgressPanel::Play(const Replay& replay, const std::string& claimType) {
    // Logged as the replay loads, so a Key given back when the map closes first is not counted.
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogLevelReplay(replay.Chapter, replay.Level, replay.Mode,
                                                               claimType);
    HideContainer();
    if (auto* controller = Controllers::LevelController::Instance())
        controller->LoadLevel(replay.Chapter, replay.Level, replay.Mode, false);
}

void ProgressPanel::HideContainer() {
    Platform::GameObject* container = _chapterContainer.Get();
    if (!container) return;
    ActivationAnimationBehaviour* animation = _containerAnimation.Get();
    // An animation that is not active and enabled is not relied on to finish, so the container is
    // hidden at once.
    if (!animation || !animation->IsActiveAndEnabled()) {
        container->SetActive(false);
        return;
    }
    // Nothing more is picked while the panel shrinks away.
    if (Platform::GameObject* blocker = _inputBlocker.Get()) blocker->SetActive(true);
    // Held as Refs, not raw pointers, because either object may be gone when the animation ends.
    // If the card is the container itself it is not shown again, which would undo the hiding.
    Platform::Ref<Platform::GameObject> popup(container);
    Platform::Ref<Platform::GameObject> card(&animation->gameObject());
    animation->Close([popup, card] {
        Platform::GameObject* closed = popup.Get();
        if (!closed) return;
        closed->SetActive(false);
        // Shown again inside the closed panel, so the next opening pops it in.
        if (Platform::GameObject* shrunk = card.Get(); shrunk && shrunk != closed) shrunk->SetActive(true);
    });
}

}  // namespace Game::Behaviours
