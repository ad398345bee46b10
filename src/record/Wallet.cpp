/*
 * Changes coin and booster balances in the player record. Credits and debits resolve the key to an
 * int stat of the shared table, check the amount and only then assign; a purchase is a coin debit
 * followed by a booster credit.
 */
#include "record/Wallet.h"

#include <limits>

#include "platform/log/Log.h"
#include "record/AppData.h"

namespace Essentials::Controllers {

using Utilities::IntStat;

namespace {

IntStat* BalanceStat(const std::string& key) {
    // Tested first because the table throws for an unknown key and also holds int stats, such as
    // "Stage", that are no balances.
    if (!Wallet::IsBalance(key)) {
        Platform::Log::Error("No balance under \"" + key + "\"");
        return nullptr;
    }
    return &AppData::Stats().Get<IntStat>(key);
}

bool Refused(const std::string& what, const std::string& key, long long amount) {
    Platform::Log::Error("Refused " + what + " of " + std::to_string(amount) + " on " + key);
    return false;
}

}  // namespace

bool Wallet::IsBalance(const std::string& key) {
    return key == Coin || key == HintBooster || key == SkipBooster || key == KeyBooster;
}

int Wallet::Balance(const std::string& key) {
    const IntStat* stat = IsBalance(key) ? &AppData::Stats().Get<IntStat>(key) : nullptr;
    return stat ? stat->Value() : 0;
}

bool Wallet::Credit(const std::string& key, long long amount) {
    IntStat* stat = BalanceStat(key);
    if (!stat) return false;
    if (amount < 0) return Refused("a credit", key, amount);
    constexpr int top = std::numeric_limits<int>::max();
    // Comparing with the room left, in long long, avoids overflow: at 2147483600 the room is 47,
    // so a credit of 100 gives 2147483647.
    stat->SetValue(amount >= static_cast<long long>(top) - stat->Value()
                       ? top
                       : static_cast<int>(stat->Value() + amount));
    return true;
}

bool Wallet::Debit(const std::string& key, long long amount) {
    IntStat* stat = BalanceStat(key);
    if (!stat) return false;
    if (amount < 0) return Refused("a debit", key, amount);
    if (amount > stat->Value()) return false;  // not enough: the caller offers a way to get more
    stat->SetValue(static_cast<int>(stat->Value() - amount));
    return true;
}

bool Wallet::Buy(const std::string& boosterKey, long long count, long long price) {
    if (!BalanceStat(boosterKey)) return false;
    if (count < 0) return Refused("a purchase", boosterKey, count);
    // Key and count are checked before any coins go, so the credit that follows cannot be refused.
    if (!Debit(Coin, price)) return false;
    return Credit(boosterKey, count);
}

}  // namespace Essentials::Controllers
