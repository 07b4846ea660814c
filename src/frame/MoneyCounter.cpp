/*
 * Reads the amount a text shows and rewrites the text after each short wait until the target is
 * reached. CountUp and CountDown are coroutines with the same loop: wait, check the text, maybe
 * play the sound, move one step, show it. They read the text just once, at the start, and then
 * keep their own total, so anything else written to it meanwhile is overwritten by the next step.
 */
#include "src/frame/MoneyCounter.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"

namespace ff {

namespace {

constexpr int kMinGroupedDigits = 4;
constexpr int kMaxGroupedDigits = 10;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Only two numbers of the same sign can overflow, so the sign of b alone tells which limit
    // applies.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// 1000 gives steps of 25. Amounts below 40 divide to 0 and are raised to 1, without which the
// counting would never end.
int64_t StepOf(int64_t amount) {
    int64_t step = amount / MoneyCounter::kStepDivisor;
    return step > 0 ? step : 1;
}

Routine WaitStep(bool independentUpdate) {
    if (independentUpdate) {
        co_await WaitForRealSeconds(MoneyCounter::kStepSeconds);
    } else {
        co_await WaitForSeconds(MoneyCounter::kStepSeconds);
    }
}

void PlayCoinSound() {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Coins); });
}

// The amount the text shows, or nothing (with a log line) when it shows no number.
std::optional<int64_t> ShownAmount(const Ref<Text>& text) {
    if (!text) return std::nullopt;
    std::optional<int64_t> shown = MoneyCounter::ParseAmount(text->text);
    if (!shown) Log::Warning("MoneyCounter: the text \"", text->text, "\" shows no amount; not counting");
    return shown;
}

}  // namespace

// Drops every "," wherever it stands, then trims blanks at both ends: " 1,250 " gives 1250.
std::optional<int64_t> MoneyCounter::ParseAmount(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') digits += c;
    }
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
    // from_chars accepts a leading "-" but no "+", so the plus is skipped by hand.
    if (first < last && *first == '+') ++first;
    int64_t value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Needs the whole text to be consumed: "12a" stops early and is refused, as is a number too
    // large for 64 bits.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::string MoneyCounter::FormatAmount(int64_t amount) {
    // The magnitude as unsigned, so the most negative amount has one too.
    uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits(buffer, result.ptr);
    const int count = static_cast<int>(digits.size());
    std::string text = amount < 0 ? "-" : "";
    if (count < kMinGroupedDigits || count > kMaxGroupedDigits) return text + digits;
    for (int i = 0; i < count; ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: for 1234567 at i =
        // 1 and i = 4, giving "1,234,567".
        if (i > 0 && (count - i) % 3 == 0) text += ',';
        text += digits[static_cast<size_t>(i)];
    }
    return text;
}

Routine MoneyCounter::CountUp(Ref<Text> moneyText, int64_t increaseAmount, bool independentUpdate,
                              bool disableSound) {
    std::optional<int64_t> start = ShownAmount(moneyText);
    if (!start) co_return;
    int64_t shown = *start;
    const int64_t step = StepOf(increaseAmount);
    const int64_t end = SaturatingAdd(shown, increaseAmount);
    // Also ends an amount of 0 or less, and a start already at the largest value.
    if (shown >= end) co_return;
    int64_t remaining = end - shown;
    for (int stepCount = 0;; ++stepCount) {
        co_await WaitStep(independentUpdate);
        // The text may have been destroyed during the wait, so it is tested after every one.
        if (!moneyText) co_return;
        if (stepCount % kStepsPerCoinSound == 0 && !disableSound) PlayCoinSound();
        // Shortens the last step to land exactly on the end: 85 takes 42 steps of 2 and one of 1.
        const int64_t added = step >= remaining ? remaining : step;
        shown += added;
        remaining -= added;
        moneyText->text = FormatAmount(shown);
        if (remaining <= 0) co_return;
    }
}

Routine MoneyCounter::CountDown(Ref<Text> moneyText, int64_t reduceAmount, bool independentUpdate) {
    std::optional<int64_t> start = ShownAmount(moneyText);
    if (!start) co_return;
    int64_t shown = *start;
    if (reduceAmount <= 0 || shown <= 0) co_return;
    // Taken from the requested amount, not the distance to 0: removing 4000 from 100 has a step of
    // 100 and ends in one.
    const int64_t step = StepOf(reduceAmount);
    const int64_t end = reduceAmount >= shown ? 0 : shown - reduceAmount;
    int64_t remaining = shown - end;
    for (int stepCount = 0;; ++stepCount) {
        co_await WaitStep(independentUpdate);
        if (!moneyText) co_return;
        if (stepCount % kStepsPerCoinSound == 0) PlayCoinSound();
        const int64_t removed = step >= remaining ? remaining : step;
        shown -= removed;
        remaining -= removed;
        moneyText->text = FormatAmount(shown);
        if (remaining <= 0) co_return;
    }
}

}  // namespace ff
