// Linked into every test program: the switches the whole suite runs with,
// set before any test (and inherited by the game binaries the tests start).

#include <cstdlib>

namespace {

const bool kSet = [] {
    // Every built level's solution is replayed on the board rules.
    ::setenv("NUMORA_CHECK_LEVELS", "1", 1);
    // No test asks the machine's network; a test about going offline says so itself.
    ::setenv("NUMORA_OFFLINE", "0", 0);
    // Local days are UTC days unless a test names its own time zone.
    ::setenv("TZ", "UTC0", 1);
    return true;
}();

}  // namespace
