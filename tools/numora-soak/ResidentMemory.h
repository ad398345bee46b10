#pragma once

#include <string>

namespace Soak {

// This process's memory as the kernel counts it (/proc/self/status), in KiB;
// 0 where it cannot be read.
struct ResidentMemory {
    long residentKib = 0;  // VmRSS
    long peakKib = 0;      // VmHWM

    static ResidentMemory Now();
    // The fields of a status text.
    static ResidentMemory Parse(const std::string& status);
};

}  // namespace Soak
