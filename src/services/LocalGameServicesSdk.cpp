/*
 * Answers sign-in and achievement reports from the switches in the def, which are read when the
 * call is made and not when the answer is delivered. Calls are counted or recorded for inspection.
 */
#include "src/services/LocalGameServicesSdk.h"

namespace ff {

LocalGameServicesSdk::LocalGameServicesSdk(LocalGameServicesDef def_) : def(std::move(def_)) {}

void LocalGameServicesSdk::Authenticate(std::function<void(bool success, const std::string& message)> done) {
    ++authenticationRequests;
    if (def.signIn == LocalGameServicesDef::Answer::Never) return;
    const bool success = def.signIn == LocalGameServicesDef::Answer::Succeed;
    std::weak_ptr<LocalGameServicesSdk> self = weak_from_this();
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([self, delivery, done, success] {
        auto sdk = self.lock();
        if (!sdk) return;
        // Set before done runs: GameServicesClient repeats an achievement report from that
        // callback and must find the player signed in.
        if (success) sdk->authenticated = true;
        delivery.Call([&] { done(success, success ? "signed in" : "sign-in refused"); });
    });
}

void LocalGameServicesSdk::ReportProgress(const std::string& achievementId, double percent,
                                          std::function<void(bool success)> done) {
    if (def.report == LocalGameServicesDef::Answer::Never) return;
    const bool success = def.report == LocalGameServicesDef::Answer::Succeed;
    // Recorded at the request, ahead of the delayed answer; a repeated id keeps the latest
    // percent.
    if (success) reportedProgress[achievementId] = percent;
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, done, success] { delivery.Call([&] { done(success); }); });
}

}  // namespace ff
