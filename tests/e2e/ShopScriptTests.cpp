/*
 * Plays one shop script on a new data directory and checks the purchase twice, in the stored
 * amounts and in the UI dumps taken along the way. The coins of a fresh install pay for exactly
 * one larger hint pack, so the next attempt has too few and leads to the coins tab.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "e2e/GameRun.h"

namespace {

// Depth-first search for the first object of that name; a value that is not an object gives null.
const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"roots", "children"}) {
        if (!node.is_object() || !node.contains(key)) continue;
        for (const auto& child : node[key])
            if (const auto* hit = Find(child, name)) return hit;
    }
    return nullptr;
}

nlohmann::json Dump(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    // A missing file has already been recorded as a failure above. The null value returned keeps
    // the later searches working, and a check that something is absent cannot hide the missing
    // dump.
    return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

TEST(ShopScript, TheLargerHintPackSpendsAFreshInstallsCoinsAndAPackOutOfReachOnlyShowsTheCoinsTab) {
    E2e::TempDir dir;
    const std::string script = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/shop-hint-pack.txt";
    auto r =
        E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--script", script}, dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const auto store = E2e::ReadStore(dir.Path());
    EXPECT_EQ(store->GetInt("Coin", -1), 0) << "250 - 250";
    EXPECT_EQ(store->GetInt("HintBooster", -1), 6) << "3 + 3";

    const auto bought = Dump(dir.Path() / "shop-bought.json");
    const auto* coins = Find(bought, "ShopCoinCounter");
    ASSERT_NE(coins, nullptr);
    // Searched inside the counter, because a name as general as Text may occur elsewhere in the
    // dump.
    const auto* count = Find(*coins, "Text");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value("text", ""), "0") << "the wallet counted down";
    EXPECT_NE(Find(bought, "ShopBoostersTab"), nullptr);
    const auto shortOfCoins = Dump(dir.Path() / "shop-short.json");
    EXPECT_NE(Find(shortOfCoins, "ShopCoinsTab"), nullptr);
    // The coins tab has taken the place of the boosters tab, which was still up in the dump after
    // the purchase.
    EXPECT_EQ(Find(shortOfCoins, "ShopBoostersTab"), nullptr);
    EXPECT_EQ(Find(Dump(dir.Path() / "shop-closed.json"), "ShopPanel"), nullptr);
}

}  // namespace
