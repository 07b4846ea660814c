#pragma once
// Generic list helpers. Random picks use the game's one generator; empty ranges are safe.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

namespace ff::CollectionHelpers {

// One of the values 0 .. count - 1 of an enumeration, each with equal chance.
template <class Enum>
Enum RandomEnumValue(int count) {
    return static_cast<Enum>(Random::Range(0, std::max(1, count)));
}

template <class T>
std::vector<T> RemoveAtCopy(const std::vector<T>& items, size_t index) {
    std::vector<T> copy = items;
    if (index < copy.size()) copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    return copy;
}

// The element at index moves to the front; those before it move one place up.
template <class T>
void MoveToFront(std::vector<T>& items, size_t index) {
    if (index < items.size()) std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(index),
                                          items.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

template <class T>
void Shuffle(std::vector<T>& items) {
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        size_t j = static_cast<size_t>(Random::Range(static_cast<int>(i), static_cast<int>(items.size())));
        std::swap(items[i], items[j]);
    }
}

template <class T>
std::vector<T> Slice(const std::vector<T>& items, size_t start, size_t count) {
    if (start >= items.size()) return {};
    count = std::min(count, items.size() - start);
    return std::vector<T>(items.begin() + static_cast<std::ptrdiff_t>(start),
                          items.begin() + static_cast<std::ptrdiff_t>(start + count));
}

template <class A, class B>
bool ContainsAny(const A& first, const B& second) {
    for (const auto& item : second) {
        if (std::find(std::begin(first), std::end(first), item) != std::end(first)) return true;
    }
    return false;
}

template <class A, class B>
bool ContainsAll(const A& all, const B& wanted) {
    for (const auto& item : wanted) {
        if (std::find(std::begin(all), std::end(all), item) == std::end(all)) return false;
    }
    return true;
}

// An element drawn from start .. n - 1, or none for an empty collection (or a start past the end).
template <class T>
std::optional<T> RandomElement(const std::vector<T>& items, size_t start = 0) {
    if (start >= items.size()) return std::nullopt;
    return items[static_cast<size_t>(Random::Range(static_cast<int>(start), static_cast<int>(items.size())))];
}

// The element at from moves to to (to below from); the elements between move one place up.
template <class T>
void MoveElement(std::vector<T>& items, size_t from, size_t to) {
    if (from >= items.size() || to > from) return;
    std::rotate(items.begin() + static_cast<std::ptrdiff_t>(to), items.begin() + static_cast<std::ptrdiff_t>(from),
                items.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

}  // namespace ff::CollectionHelpers
