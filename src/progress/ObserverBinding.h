#pragma once
// Runs one callback whenever any of several observables changes, until disposed or destroyed.
#include <functional>
#include <initializer_list>
#include <vector>

#include "src/progress/Observable.h"

namespace ff {

class ObserverBinding {
public:
    // runNow: also run the callback once at once.
    ObserverBinding(std::function<void()> callback, const std::vector<ObservableBase*>& observables,
                    bool runNow);
    // The short form over a braced list runs the callback at once; the one over a vector does not.
    ObserverBinding(std::function<void()> callback, std::initializer_list<ObservableBase*> observables)
        : ObserverBinding(std::move(callback), std::vector<ObservableBase*>(observables), true) {}
    ObserverBinding(std::function<void()> callback, const std::vector<ObservableBase*>& observables)
        : ObserverBinding(std::move(callback), observables, false) {}

    void Dispose() { tokens.clear(); }

private:
    std::vector<ListenerToken> tokens;
};

}  // namespace ff
