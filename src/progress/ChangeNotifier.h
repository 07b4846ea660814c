#pragma once
// A value with one event that carries the notifier and its old and new value.
#include <utility>

#include "src/progress/ListenerList.h"

namespace ff {

template <class T>
struct ValueChangedArgs {
    T oldValue;
    T newValue;
};

template <class T>
class ChangeNotifier {
public:
    ChangeNotifier() = default;
    explicit ChangeNotifier(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        if (newValue == value) return;
        ValueChangedArgs<T> args{std::exchange(value, std::move(newValue)), value};
        if (!ValueChanged.Empty()) ValueChanged.Raise(*this, args);
    }

    ListenerList<const ChangeNotifier&, const ValueChangedArgs<T>&> ValueChanged;

private:
    T value{};
};

}  // namespace ff
