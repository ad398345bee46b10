#pragma once

#include <map>
#include <string>

#include "config/OperationMode.h"
#include "platform/engine/Ref.h"
#include "play/ButtonElement.h"

namespace Game::Behaviours {

// An operator tile.
class OperatorElement : public ButtonElement {
public:
    // ---- set in the scene ----
    OperationMode _operationMode = OperationMode::Add;
    // ----

    OperationMode Mode() const { return _operationMode; }
};

// Operator sign as a solution string writes it ("+", "-", "x", "/") to its
// tile; the solver and the guided level press operators through it.
using OperatorElementDictionary = std::map<std::string, Platform::Ref<OperatorElement>, std::less<>>;

}  // namespace Game::Behaviours
