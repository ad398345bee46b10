#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Platform {

class GameObject;

// The active UI tree as JSON, for scripts and for looking at a screen without
// seeing it: {"canvas": {"width","height"}, "roots": [node, ...]}: the canvas
// of the window's shape that rects are measured on, then the roots in drawing
// order, each node
//   {"name": ..., "rect": {"x","y","width","height"} (design space, the
//    bounds on screen), "text": ... and "fontSize" (design units, at the
//    player's text size; only on objects with a Text),
//    "interactable": bool, "children": [...]}.
// Inactive objects are left out. An object is interactable when an active
// component of it says so (buttons, toggles, lists and the like).
nlohmann::json DumpUi();
nlohmann::json DumpUiObject(const GameObject& object);
// Writes DumpUi() to a file; false, with the reason, when it cannot.
bool WriteUiDump(const std::string& path, std::string& error);

}  // namespace Platform
