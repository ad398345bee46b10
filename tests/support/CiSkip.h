#pragma once

// A test whose setup the machine cannot give (no dummy video driver, no tmpfs
// mount, no way to give up root) skips; under CI=true the machine is set up
// for every test, so the same skip would hide a fault and fails instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace TestSupport {

inline bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace TestSupport

// Returns from the test: a skip with the reason, or under CI=true a failure.
#define NUMORA_SKIP_UNLESS_CI(reason)                                                  \
    do {                                                                               \
        if (::TestSupport::UnderCi()) FAIL() << "skipped under CI=true: " << (reason); \
        GTEST_SKIP() << (reason);                                                      \
    } while (false)
