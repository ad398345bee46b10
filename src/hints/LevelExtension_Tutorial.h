#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/behaviours/Entity.h"
#include "hints/HandIndicatorElement.h"
#include "hints/StepParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "play/OperatorElement.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class ButtonElement;
class DigitElement;
class LevelEntity;
class LevelExtension_Input;

// The guided first level: on Classic chapter 1, level 1, while that is still
// the player's frontier, the board's controls are locked and a pulsing hand
// points at one element after another, following the level's stored
// solution, so the player makes exactly its moves. Only the element pointed
// at is touchable (under the lock reason "Tutorial", on top of the board's
// own). Undo stays free: the guide goes back with the board and points
// again from there. A new level placed meanwhile ends the guide; a frontier
// past the first level switches it off for the run. A line says each tap
// ("Tap 9", "then +"); the hand keeps its body off what comes next and
// nudges when the player taps something else.
class LevelExtension_Tutorial : public Platform::Component {
public:
    static constexpr const char* kLockReason = "Tutorial";

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    OperatorElementDictionary _operatorElements;  // sign -> operator tile
    Platform::Ref<LevelExtension_Input> _inputController;
    Platform::Ref<HandIndicatorElement> _handIndicatorElement;
    Platform::Ref<Generics::Behaviours::Entity> _skipButton;
    Platform::Ref<Generics::Behaviours::Entity> _hintButton;
    Platform::Ref<Platform::Button> _chaptersButton;
    Platform::Ref<Platform::Button> _backButton;
    // Submitting a near number would end the level off the solution.
    Platform::Ref<Platform::Button> _submitButton;
    float _moveIterationDelay = 1.0f;         // unscaled seconds for a move's slide and merge
    Platform::Ref<Platform::Text> _stepText;  // the line that says the tap; may be absent
    // ----

    bool Running() const { return _running; }
    int StepIndex() const { return _stepIndex; }
    // The element the hand points at now, or null.
    ButtonElement* Pointed() const { return _pointed.Get(); }

    void Run();
    void IterateMove();
    void ToggleElements(bool value);
    void OnLevelUpdated(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the hand points at, then the move's slide and merge.
    enum class Phase { FirstOperand, Operator, SecondOperand, Moving };

    void PointAt(ButtonElement* element, Phase phase);
    // What the player taps after `phase`, or null.
    ButtonElement* NextControl(Phase phase) const;
    // "Tap 9" at the first tap of a step, "then +" after it.
    std::string StepLine(Phase phase, bool startsStep) const;
    // Where the hand pointing at `element` should not rest, by how much.
    std::vector<HandIndicatorElement::KeepClear> KeepClearFor(const ButtonElement& element,
                                                              Phase phase) const;
    void OnRefused(ButtonElement* element);
    void PointAtOperator();
    void PointAtSecondOperand();
    void OnPointedTapped(ButtonElement* element);
    void OnActiveDigitChanged(DigitElement* selected);
    void NextStep();
    void Stop();
    void ShowHand(bool shown);

    std::vector<std::string> _steps;
    int _stepIndex = 0;
    std::optional<StepParts> _step;
    Phase _phase = Phase::FirstOperand;
    bool _running = false;
    bool _locked = false;
    Platform::Ref<ButtonElement> _pointed;
    Platform::ScopedConnection _tap;
    Platform::ScopedConnection _undo;   // while guiding
    Platform::ConnectionSet _refusals;  // taps on locked elements, while guiding
    Platform::RoutineHandle _delay;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
