/*
 * Holds the save mode shared by the typed stats and routes each assignment to an immediate write
 * or a dirty mark.
 */
#include "record/StatVariable.h"

namespace Essentials::Utilities {

void StatVariable::Save(bool immediateSaveMode) {
    _immediateSaveMode = immediateSaveMode;
}

void StatVariable::InvokeChanged() {
    if (Changed.HasListeners()) Changed.Raise();
}

void StatVariable::Assigned() {
    if (_immediateSaveMode)
        Save(true);
    else
        _isDirty = true;
    InvokeChanged();
}

}  // namespace Essentials::Utilities
