#pragma once

namespace Korvanta {

// What the remote configuration and the forced update ask of the device:
// whether it has a network, and the version code of the installed build
// (the desktop takes the integer version-code path of the forced update).
class DeviceChecks {
public:
    // "NUMORA_OFFLINE": "1" sees no network and "0" sees one without asking
    // (for tests); otherwise the machine's interfaces are asked, live.
    static constexpr const char* OfflineVariable = "NUMORA_OFFLINE";
    static bool HasConnection();
    // At least the configuration's default required version code, so a run
    // on code defaults never asks for an update.
    static int InstalledVersionCode();
};

}  // namespace Korvanta
