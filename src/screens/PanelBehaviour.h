#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::Behaviours {

// Carried by every popup and full-screen panel: announces, with the panel's
// id, when its object becomes active (Opened) and inactive (Closed).
class PanelBehaviour : public Platform::Clonable<PanelBehaviour> {
public:
    static inline Platform::Event<const std::string&> Opened;
    static inline Platform::Event<const std::string&> Closed;
    // The ids of the panels open now, in opening order: for whoever starts
    // listening while panels are already open.
    static const std::vector<std::string>& OpenIds() { return _open; }

    // ---- Set in the scene ----
    std::string _id;
    // --------------------------

    PanelBehaviour() = default;
    explicit PanelBehaviour(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

protected:
    void OnEnable() override {
        _open.push_back(_id);
        Opened.Raise(_id);
    }
    void OnDisable() override {
        if (const auto it = std::find(_open.begin(), _open.end(), _id); it != _open.end()) _open.erase(it);
        Closed.Raise(_id);
    }

private:
    static inline std::vector<std::string> _open;
};

}  // namespace Game::Behaviours
