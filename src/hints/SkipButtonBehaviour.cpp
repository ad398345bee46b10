#include "hints/SkipButtonBehaviour.h"

#include "hints/LevelSolverBehaviour.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_CompleteOnReach.h"

namespace Game::Behaviours {

void SkipButtonBehaviour::OnEnable() {
    BoosterButtonBehaviour::OnEnable();
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &SkipButtonBehaviour::OnLevelUpdated);
}

void SkipButtonBehaviour::OnDisable() {
    BoosterButtonBehaviour::OnDisable();
    _live.Clear();
}

void SkipButtonBehaviour::UseBooster() {
    Consumed.Raise();
    LevelEntity* level = _level.Get();
    if (!level) return;
    SetAutoComplete(false);
    const int revision = level->Revision();
    if (LevelSolverBehaviour* solver = _levelSolver.Get())
        solver->Run([this, revision] { OnSolved(revision); });
    else
        OnSolved(revision);
}

void SkipButtonBehaviour::OnSolved(int revision) {
    // The solve ends on the target selected: a perfect result.
    LevelEntity* level = _level.Get();
    if (level && level->Revision() == revision) level->Complete(true);
    SetAutoComplete(true);
}

void SkipButtonBehaviour::OnLevelUpdated(bool) {
    // A solve cut short by a new level never came back to switch it on.
    SetAutoComplete(true);
}

void SkipButtonBehaviour::SetAutoComplete(bool on) {
    if (LevelExtension_CompleteOnReach* reach = _autoComplete.Get()) reach->SetEnabled(on);
}

}  // namespace Game::Behaviours
