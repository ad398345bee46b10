/*
 * Builds the hint panel's rows from the level's stored solution and the unlocked count saved for
 * the current mode. PopulateSteps picks one of three templates for each step and gives the offered
 * row a callback. That callback raises the count, saves it and populates again, so the rows follow
 * the saved state.
 */
#include "hints/HintElementBehaviour.h"

#include <string>
#include <vector>

#include "hints/HintStepElementBehaviour.h"
#include "hints/MoveText.h"
#include "hints/NextHintStepElementBehaviour.h"
#include "levels/SolutionReplay.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;
using Essentials::Controllers::AppData;

void HintElementBehaviour::PopulateSteps() {
    Clear();
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    const std::vector<std::string> steps = SolutionReplay::SplitSteps(level->Data()->Solution);
    const int count = static_cast<int>(steps.size());

    const GameMode mode = ILevelSession::CurrentMode();
    AppData& data = AppData::Instance();
    _levelHintState = data.GetLevelHintState(mode);
    const Platform::Vector2Int here{session->ChapterNo(), session->LevelNo()};
    // Reopening the panel on the same level skips this block and so keeps the steps unlocked
    // since.
    if (_levelHintState.Level != here) {
        // Integer division rounds down: 5 steps reveal 2, and a single step reveals none, so it
        // becomes the offer.
        _levelHintState.UnlockedSteps = count / 2;
        _levelHintState.Level = here;
        data.SetLevelHintState(mode, _levelHintState);
    }

    for (int i = 0; i < count; ++i) {
        // With 5 steps and 2 unlocked, i = 0 and 1 are revealed, 2 is offered, 3 and 4 are locked.
        // At 5 unlocked, no row is offered.
        const bool revealed = i < _levelHintState.UnlockedSteps;
        const bool next = i == _levelHintState.UnlockedSteps;
        const Platform::GameObject* look = revealed ? _stepTemplate.Get()
                                           : next   ? _nextStepTemplate.Get()
                                                    : _lockedTemplate.Get();
        Platform::GameObject* row = look ? AddRow(*look, "HintStep" + std::to_string(i + 1)) : nullptr;
        if (!row) continue;
        if (next) {
            if (auto* offer = row->GetComponent<NextHintStepElementBehaviour>())
                offer->Set(i + 1, [this] { OnNextHintUnlocked(); });
        } else if (auto* step = row->GetComponent<HintStepElementBehaviour>()) {
            step->Set(i + 1, revealed ? StepText(steps[static_cast<size_t>(i)]) : "");
        }
        if (i + 1 < count) AddSeparator();
    }
}

void HintElementBehaviour::OnNextHintUnlocked() {
    ++_levelHintState.UnlockedSteps;
    // Must come before PopulateSteps, which reads the state back from AppData and would lose an
    // unsaved increment.
    AppData::Instance().SetLevelHintState(ILevelSession::CurrentMode(), _levelHintState);
    PopulateSteps();
}

}  // namespace Game::Behaviours
