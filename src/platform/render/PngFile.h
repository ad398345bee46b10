#pragma once

#include <string>

struct SDL_Surface;

namespace Platform {

// Saves a surface as a PNG file. The image is encoded in memory first and
// then written with every write checked, so a full disk or an unwritable
// path is a failure rather than an empty or cut file reported as saved.
// Errors are logged ("Screenshot failed: ..."); returns false then.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace Platform
