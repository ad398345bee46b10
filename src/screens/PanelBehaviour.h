#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::Behaviours {

// Carried by every popup and full-screen panel: announces, with the panel's
// id, when its object becomes active (Opened) and inactive (Closed).
class PanelBehaviour : public Platform::Clonable<PanelBehaviour> {
public:
    static inline Platform::Event<const std::string&> Opened;
    static inline Platform::Event<const std::string&> Closed;

    // ---- Set in the scene ----
    std::string _id;
    // --------------------------

    PanelBehaviour() = default;
    explicit PanelBehaviour(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

protected:
    void OnEnable() override { Opened.Raise(_id); }
    void OnDisable() override { Closed.Raise(_id); }
};

}  // namespace Game::Behaviours
