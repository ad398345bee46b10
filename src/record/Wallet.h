#pragma once

#include <string>

namespace Essentials::Controllers {

// The one way coins and boosters change hands. A balance is the int stat
// "Coin", "HintBooster", "SkipBooster" or "KeyBooster" of the record; no other
// code assigns one. A credit stops at the top of the int range, a debit
// beyond the balance is refused, and so is a negative amount or a key that
// names no balance (with one log line); a refused operation changes nothing.
class Wallet {
public:
    static constexpr const char* Coin = "Coin";
    static constexpr const char* HintBooster = "HintBooster";
    static constexpr const char* SkipBooster = "SkipBooster";
    static constexpr const char* KeyBooster = "KeyBooster";

    static bool IsBalance(const std::string& key);
    // 0 for a key that names no balance.
    static int Balance(const std::string& key);

    static bool Credit(const std::string& key, long long amount);
    static bool Debit(const std::string& key, long long amount);
    // `count` of the booster for `price` coins, both or neither.
    static bool Buy(const std::string& boosterKey, long long count, long long price);
};

}  // namespace Essentials::Controllers
