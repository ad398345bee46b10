#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace E2e {

// A UI dump a script wrote with `dump-ui FILE`; a missing file fails the test
// and reads as null.
inline nlohmann::json ReadUiDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// The first object of that name in a dump or below a node of it, depth first.
inline const nlohmann::json* FindInDump(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"roots", "children"}) {
        if (!node.is_object() || !node.contains(key)) continue;
        for (const auto& child : node[key])
            if (const auto* hit = FindInDump(child, name)) return hit;
    }
    return nullptr;
}

}  // namespace E2e
