#pragma once

// Plays the scripts of tests/e2e in-process on the real main scene, in a
// scratch working directory where their screenshots and UI dumps land.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/assembly/MainSceneRig.h"

namespace AssemblyTest {

// Finds a node by name anywhere in a UI dump.
inline const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* list : {"children", "roots"})
        if (node.is_object() && node.contains(list))
            for (const auto& child : node[list])
                if (const auto* found = FindNode(child, name)) return found;
    return nullptr;
}

inline std::string TextOf(const nlohmann::json& dump, const std::string& name) {
    const auto* node = FindNode(dump, name);
    return node ? node->value("text", "<no text>") : "<absent>";
}

class ScriptFixture : public testing::Test {
protected:
    explicit ScriptFixture(const std::string& tag)
        : _dir(std::filesystem::temp_directory_path() /
               ("numora-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir);
        _cwd = std::filesystem::current_path();
        std::filesystem::current_path(_dir);
    }
    ~ScriptFixture() override {
        rig.reset();
        std::filesystem::current_path(_cwd);
        std::filesystem::remove_all(_dir);
    }

    // A new main scene (drawing small, so screenshots work), the script played to its end.
    void Play(const std::string& script, void (*seed)() = nullptr) {
        rig = std::make_unique<MainSceneRig>(MainSceneRig::Options{.draw = true});
        if (seed) seed();
        rig->Load();
        const std::string error = rig->PlayScript(script);
        ASSERT_TRUE(error.empty()) << error;
        rig->harness.engine.NotifyQuit();
    }
    nlohmann::json Dump(const std::string& file) const {
        std::ifstream in(_dir / file);
        EXPECT_TRUE(in.good()) << file;
        return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    bool Written(const std::string& file) const { return std::filesystem::exists(_dir / file); }

    std::unique_ptr<MainSceneRig> rig;

private:
    std::filesystem::path _dir;
    std::filesystem::path _cwd;
};

}  // namespace AssemblyTest
