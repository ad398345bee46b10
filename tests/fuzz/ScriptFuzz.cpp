// Script files as the game parses them: any bytes give commands or an error
// naming a line, never a crash.

#include "FuzzInput.h"
#include "platform/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Platform::Script script = Platform::ParseScript(Fuzz::Text(data, size), "fuzz.txt");
    (void)script.Ok();
    return 0;
}
