/*
 * Walks the live object tree and turns it into JSON. DumpUi starts at each active root and hands
 * it to DumpUiObject, which calls itself for the children and nests their nodes in the parent's.
 * WriteUiDump puts that result in a file. Nothing is kept between calls, so each dump shows the
 * tree as it stands at that moment.
 */
#include "platform/automation/UiDump.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTree.h"

namespace Platform {

nlohmann::json DumpUiObject(const GameObject& o) {
    nlohmann::json node;
    node["name"] = o.Name();
    const Rect r = o.transform().WorldRect();
    node["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    if (const Text* text = UiTree::ActiveComponent<Text>(o)) {
        node["text"] = text->GetText();
        node["fontSize"] = text->Style().size;
    }
    const IInteractableState* state = UiTree::ActiveComponent<IInteractableState>(o);
    node["interactable"] = state != nullptr && state->IsInteractable();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < o.ChildCount(); ++i) {
        const GameObject* child = o.GetChild(i);
        // Skipping an inactive child drops its whole subtree. The object passed in is not tested
        // itself; that is up to the caller.
        if (!child || !child->ActiveInHierarchy()) continue;
        if (UiTree::ActiveComponent<UiRoot>(*child)) continue;  // listed as a root of its own
        children.push_back(DumpUiObject(*child));
    }
    node["children"] = std::move(children);
    return node;
}

nlohmann::json DumpUi() {
    nlohmann::json roots = nlohmann::json::array();
    for (const UiRoot* root : UiRoot::ActiveRoots()) roots.push_back(DumpUiObject(root->gameObject()));
    const Vector2 canvas = RectTransform::CanvasSize();
    return {{"canvas", {{"width", canvas.x}, {"height", canvas.y}}}, {"roots", std::move(roots)}};
}

bool WriteUiDump(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    out << DumpUi().dump(2) << '\n';
    // Forces buffered bytes out now, so a full disk shows in the stream state tested next and not
    // in the destructor, where it would go unnoticed.
    out.flush();
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace Platform
