#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Essentials::Utilities {

// One typed entry of the player record, bound to a preference-store key.
// A stat starts in batch mode: an assignment only marks it dirty and a later
// save writes it. A full save switches it to immediate mode, where every
// assignment is written at once; that mode lasts for the run.
class StatVariable {
public:
    // Raised after every assignment, changed value or not.
    Platform::Event<> Changed;

    virtual ~StatVariable() = default;
    StatVariable(const StatVariable&) = delete;
    StatVariable& operator=(const StatVariable&) = delete;

    bool IsDirty() const { return _isDirty; }
    const std::string& Key() const { return _key; }
    bool ImmediateSaveMode() const { return _immediateSaveMode; }

    // Records the mode; the typed stats then write their value and clear the
    // dirty mark.
    virtual void Save(bool immediateSaveMode);
    // Every later assignment is written at once; nothing is written now.
    void SwitchToImmediateSaveMode() { _immediateSaveMode = true; }
    void InvokeChanged();

protected:
    explicit StatVariable(std::string key) : _key(std::move(key)) {}
    // After the value was replaced: write at once or mark dirty, then announce.
    void Assigned();

    bool _isDirty = false;

private:
    std::string _key;
    bool _immediateSaveMode = false;
};

}  // namespace Essentials::Utilities
