/*
 * Reads this process's memory figures by picking labelled lines out of the kernel's status text.
 */
#include "numora-soak/ResidentMemory.h"

#include <fstream>
#include <sstream>

namespace Soak {
namespace {

// "VmRSS:     12345 kB" -> 12345
long Field(const std::string& status, const std::string& name) {
    // The added newline lets the label match only at a line's start, the first line included, so a
    // longer name ending in this one is not taken.
    const std::string text = "\n" + status;
    const std::string label = "\n" + name + ":";
    const size_t at = text.find(label);
    if (at == std::string::npos) return 0;
    std::istringstream rest(text.substr(at + label.size()));
    long value = 0;
    rest >> value;
    return rest ? value : 0;
}

}  // namespace

ResidentMemory ResidentMemory::Parse(const std::string& status) {
    return {Field(status, "VmRSS"), Field(status, "VmHWM")};
}

ResidentMemory ResidentMemory::Now() {
    std::ifstream in("/proc/self/status");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace Soak
