/*
 * Keeps the open panels in a list fed by StackedPanel's Opened and Closed events, and sends Back
 * and Enter to the last live entry. Entries are Refs that can turn null when a panel is destroyed,
 * so lookups skip those and Pop sweeps them out. Every change to the list through Push or Pop ends
 * in BindEnter, which keeps the Enter binding in step with it.
 */
#include "screens/PanelStack.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/PageAccessibility.h"
#include "platform/ui/UiSystem.h"
#include "screens/PanelSpeech.h"
#include "screens/StackedPanel.h"

namespace Game::Controllers {

using Behaviours::StackedPanel;

void PanelStack::OnEnable() {
    _live += StackedPanel::Opened.Subscribe(this, &PanelStack::Push);
    _live += StackedPanel::Closed.Subscribe(this, &PanelStack::Pop);
    if (Platform::UiSystem* ui = Platform::UiSystem::Current())
        _live += ui->BackPressed.Subscribe(this, &PanelStack::OnBack);
    // Panels already open (woken before the stack) count too, in scene order.
    _open.clear();
    // Panels found here are listed without being announced; only Push speaks.
    for (StackedPanel* panel : Platform::FindObjectsOfType<StackedPanel>()) _open.emplace_back(panel);
    BindEnter();
}

void PanelStack::OnDisable() {
    _live.Clear();
    _enter.Unbind();
    _open.clear();
}

StackedPanel* PanelStack::Top() const {
    for (auto it = _open.rbegin(); it != _open.rend(); ++it)
        if (StackedPanel* panel = it->Get()) return panel;
    return nullptr;
}

int PanelStack::Count() const {
    return static_cast<int>(std::count_if(_open.begin(), _open.end(), [](const auto& p) { return p.Get(); }));
}

void PanelStack::Push(StackedPanel& panel) {
    // Removing first keeps a panel from being listed twice and moves it to the top: pushing A onto
    // [A, B] gives [B, A].
    Pop(panel);
    _open.emplace_back(&panel);
    BindEnter();
    Platform::Announce(Behaviours::PanelSpeech(panel.gameObject()));
}

void PanelStack::Pop(StackedPanel& panel) {
    std::erase_if(_open, [&panel](const Platform::Ref<StackedPanel>& p) { return !p || p.Get() == &panel; });
    BindEnter();
}

void PanelStack::OnBack() {
    // A panel that closes here raises Closed, so Pop runs before Back returns.
    if (StackedPanel* top = Top()) top->Back();
}

void PanelStack::BindEnter() {
    _enter.Unbind();
    StackedPanel* top = Top();
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!top || !ui) return;
    // Bound last, it shadows the screen's Enter while any panel is open, so a
    // panel without a primary button swallows it.
    _enter = ui->Keys().Bind(Platform::Key::Enter, [this] {
        // The top is looked up at the key press, so the handler holds no pointer to a panel that
        // may be gone by then.
        if (StackedPanel* panel = Top()) panel->PressPrimary();
    });
}

}  // namespace Game::Controllers
