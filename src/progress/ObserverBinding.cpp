/*
 * Registers the callback with each non-null observable and holds the tokens, whose destruction
 * ends the listening; an immediate run comes last.
 */
#include "src/progress/ObserverBinding.h"

namespace ff {

ObserverBinding::ObserverBinding(std::function<void()> callback,
                                 const std::vector<ObservableBase*>& observables, bool runNow) {
    for (ObservableBase* observable : observables) {
        if (observable) tokens.push_back(observable->AddChangeListener(callback));
    }
    if (runNow && callback) callback();
}

}  // namespace ff
