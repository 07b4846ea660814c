#pragma once
// Values that tell listeners when they change. ObservableBase is what a binding listens to;
// Observable<T> holds one value.
#include <functional>
#include <ostream>
#include <string_view>
#include <utility>

#include "src/progress/ListenerList.h"

namespace ff {

class ObservableBase {
public:
    virtual ~ObservableBase() = default;
    [[nodiscard]] ListenerToken AddChangeListener(std::function<void()> listener) {
        return OnChanged.Add(std::move(listener));
    }
    // The name of the member that holds the content.
    virtual std::string_view ValuePropName() const = 0;

    ListenerList<> OnChanged;
};

template <class T>
class Observable : public ObservableBase {
public:
    Observable() = default;
    explicit Observable(T initial) : value(initial), prevValue(std::move(initial)) {}

    const T& Value() const { return value; }
    // An equal value changes nothing; otherwise OnChanged, then OnChangedValues (old, new).
    void SetValue(T newValue) {
        if (newValue == value) return;
        T old = std::exchange(value, newValue);
        prevValue = std::move(newValue);
        prevValueInitialized = true;
        OnChanged.Raise();
        OnChangedValues.Raise(old, value);
    }
    operator const T&() const { return value; }
    bool operator==(const Observable& other) const { return value == other.value; }
    std::string_view ValuePropName() const override { return "value"; }

    const T& PrevValue() const { return prevValue; }
    bool PrevValueInitialized() const { return prevValueInitialized; }

    ListenerList<const T&, const T&> OnChangedValues;

private:
    T value{};
    T prevValue{};
    bool prevValueInitialized = false;
};

template <class T>
std::ostream& operator<<(std::ostream& out, const Observable<T>& observable) {
    return out << observable.Value();
}

}  // namespace ff

template <class T>
struct std::hash<ff::Observable<T>> {
    size_t operator()(const ff::Observable<T>& observable) const {
        return std::hash<T>{}(observable.Value());
    }
};
