/*
 * Splits every change of the wallet in two: what arrives between EndLevel and the next BeginLevel
 * goes to outside, what arrives between BeginLevel and EndLevel is the entry's paid amount. Both
 * calls move lastWallet, so they must alternate, and EndLevel predicts from the bestRate that
 * BeginLevel stored.
 */
#include "src/level/RewardLedger.h"

#include <algorithm>
#include <utility>

#include "src/level/EndPanelPayout.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

Wallet Wallet::OfPlayer() {
    const PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? Wallet{progress->Gold(), progress->Gems()} : Wallet{};
}

std::string Wallet::Describe() const {
    return std::to_string(gold) + " gold " + std::to_string(gems) + " gems";
}

RewardLedger::RewardLedger(RewardsManager table, Wallet start, int startStars)
    : table(std::move(table)), start(start), startStars(startStars), lastWallet(start) {}

const char* RewardLedger::TableFileOfPlayer() {
    const PlayerProgress* progress = PlayerProgress::Instance();
    return progress && progress->FreeProjectiles() ? CatalogueAssets::kRewardsNoAmmo
                                                   : CatalogueAssets::kRewardsDefault;
}

Wallet RewardLedger::Payout(const RewardsManager& table, const LevelOutcome& outcome,
                            std::optional<float> bestRate) {
    const LevelReward row = table.LevelRewardFor(outcome.level);
    // Won is tested first, so an outcome with both flags set pays as a win.
    if (outcome.won) {
        const int paid = EndPanelPayout::UnlockedRewards(bestRate);
        return {EndPanelPayout::WinGold(row, outcome.rate, paid),
                EndPanelPayout::ThirdStarGems(row, outcome.rate, paid)};
    }
    if (outcome.lost) {
        return {EndPanelPayout::LoseGold(row, table.loseLevelReward, outcome.stageIndex, outcome.stageCount),
                0};
    }
    return {};
}

std::optional<float> RewardLedger::StoredBestRate(int level) {
    const PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return std::nullopt;
    const auto known = progress->LevelsHistory().find(level);
    if (known == progress->LevelsHistory().end()) return std::nullopt;
    return known->second;
}

void RewardLedger::BeginLevel(int level, Wallet wallet, std::optional<float> storedBest) {
    // With 500 gold after the last payout and 620 now, 120 is added to outside.
    outside = outside + (wallet - lastWallet);
    lastWallet = wallet;
    // A replay keeps the rate from the first meeting, the baseline for PredictedStars, while
    // bestRate follows each start.
    before.try_emplace(level, storedBest);
    bestRate = storedBest;
}

void RewardLedger::EndLevel(const LevelOutcome& outcome, Wallet wallet) {
    // Must run before lastWallet moves, or paid would be zero.
    entries.push_back({outcome, wallet - lastWallet, Payout(table, outcome, bestRate)});
    lastWallet = wallet;
    if (!outcome.won) return;
    auto [known, added] = best.try_emplace(outcome.level, outcome.rate);
    if (!added) known->second = std::max(known->second, outcome.rate);
}

Wallet RewardLedger::PredictedWallet() const {
    Wallet total = start + outside;
    for (const LedgerEntry& entry : entries) total = total + entry.predicted;
    return total;
}

int RewardLedger::PredictedStars() const {
    int stars = startStars;
    for (const auto& [level, rate] : best) {
        // Throws if a level was won without a BeginLevel for it.
        const std::optional<float> stored = before.at(level);
        const float old = stored.value_or(0.0f);
        // Going from two stored stars to three adds one; a worse replay adds none. A level without
        // a stored rate subtracts nothing.
        stars += PlayerProgress::StarsForRate(std::max(old, rate)) -
                 (stored ? PlayerProgress::StarsForRate(old) : 0);
    }
    return stars;
}

}  // namespace ff
