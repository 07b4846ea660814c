#pragma once
// The accounts of a run of levels: what each level paid into the wallet and added to the star
// total, beside what the reward table predicts for the way it ended. Money that comes in between
// levels (chests on the map, gifts) is kept apart, so a run's final wallet can be checked against
// the table's payouts alone.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/progress/RewardsManager.h"

namespace ff {

struct Wallet {
    int64_t gold = 0;
    int64_t gems = 0;

    bool operator==(const Wallet&) const = default;
    Wallet operator+(const Wallet& other) const { return {gold + other.gold, gems + other.gems}; }
    Wallet operator-(const Wallet& other) const { return {gold - other.gold, gems - other.gems}; }
    // The player's wallet now; empty without a player's progress.
    static Wallet OfPlayer();
    std::string Describe() const;  // "1140 gold 12 gems"
};

// How a level ended, as its end panel saw it.
struct LevelOutcome {
    int level = 0;
    bool won = false;
    bool lost = false;
    float rate = 0.0f;   // the win rating, 0 to 1
    int stageIndex = 0;  // the stage a loss happened in
    int stageCount = 0;
};

struct LedgerEntry {
    LevelOutcome outcome;
    Wallet paid;       // the wallet's change from the level's start to its payout
    Wallet predicted;  // what the table pays for that outcome
};

class RewardLedger {
public:
    RewardLedger(RewardsManager table, Wallet start, int startStars);

    // The reward table file the player's save plays by (free projectiles have their own), read
    // afresh, so a table the game changed in memory would show.
    static const char* TableFileOfPlayer();

    // The table's payout for an outcome, given the level's best stored rate before it (none: never
    // won): a win pays the level's gold, the first stars' gold not paid before and the third star's
    // gems; a loss pays its share of the level's gold; a level left unfinished pays nothing.
    static Wallet Payout(const RewardsManager& table, const LevelOutcome& outcome,
                         std::optional<float> bestRate);

    // The player's best stored rate of a level; none for a level never won.
    static std::optional<float> StoredBestRate(int level);

    // A level begins with this wallet; what came in since the last payout is money from outside.
    void BeginLevel(int level, Wallet wallet, std::optional<float> bestRate);
    // The level's payout is in: this is the wallet.
    void EndLevel(const LevelOutcome& outcome, Wallet wallet);

    const std::vector<LedgerEntry>& Entries() const { return entries; }
    Wallet Outside() const { return outside; }
    // The start, every payout the table predicts and the money from outside.
    Wallet PredictedWallet() const;
    // The stars at the start plus those the best rates of the run's wins add.
    int PredictedStars() const;

private:
    RewardsManager table;
    Wallet start;
    int startStars = 0;
    Wallet lastWallet;
    Wallet outside;
    std::optional<float> bestRate;               // of the level being played, before it
    std::map<int, std::optional<float>> before;  // each level's best rate when the run first met it
    std::map<int, float> best;                   // each level's best winning rate in the run
    std::vector<LedgerEntry> entries;
};

}  // namespace ff
