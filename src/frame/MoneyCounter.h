#pragma once
// Counts a money text from the amount it shows to a new one in short steps, with a coin sound,
// and formats and parses amounts with "," between thousands ("1,234,567").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace ff {

class MoneyCounter {
public:
    static constexpr int kStepDivisor = 40;       // an amount is counted in about 40 steps
    static constexpr float kStepSeconds = 0.02f;  // between two steps
    static constexpr int kStepsPerCoinSound = 4;  // the coin sound plays on steps 1, 5, 9 ...

    // Routines to start on a component of the caller. Each reads the amount the text shows, then
    // adds (removes) the amount step by step; the waits run on real time when independentUpdate.
    // A text that shows no number is left as it is. An amount of 0 or less changes nothing.
    static Routine CountUp(Ref<Text> moneyText, int64_t increaseAmount, bool independentUpdate,
                           bool disableSound);
    // Never counts below 0: a reduction larger than the shown amount ends at 0.
    static Routine CountDown(Ref<Text> moneyText, int64_t reduceAmount, bool independentUpdate);

    // The text without its "," read as a whole number; nothing when it is not one.
    static std::optional<int64_t> ParseAmount(std::string_view text);
    // Groups of three digits from the right for 4 to 10 digits; fewer or more digits stay as they
    // are. A negative amount keeps its sign in front of the grouped digits.
    static std::string FormatAmount(int64_t amount);
};

}  // namespace ff
