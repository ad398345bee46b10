#pragma once

#include <string>

namespace Platform {

// Where the game's font files are. NUMORA_FONT names a font file to use for
// every weight; otherwise fontconfig picks a sans family (DejaVu Sans first).
struct FontFiles {
    std::string regular;
    std::string bold;  // may equal `regular`; then bold is synthesised
    bool fromEnvironment = false;
    std::string error;  // why nothing usable was found, empty when found

    bool Found() const { return !regular.empty(); }
};

FontFiles LocateFonts();

}  // namespace Platform
