#pragma once
// The local stand-in of the game-services SDK: sign-in and achievement reports answer after a
// delay with the outcome the switches choose (or never).
#include <atomic>
#include <map>
#include <memory>

#include "src/services/GameServicesSdk.h"
#include "src/services/StandInDelivery.h"

namespace ff {

struct LocalGameServicesDef {
    enum class Answer { Succeed, Fail, Never };

    StandInDelivery delivery{200, true};
    Answer signIn = Answer::Succeed;
    Answer report = Answer::Succeed;
};

class LocalGameServicesSdk : public GameServicesSdk,
                             public std::enable_shared_from_this<LocalGameServicesSdk> {
public:
    explicit LocalGameServicesSdk(LocalGameServicesDef def = {});

    void Activate() override { ++activations; }
    bool IsAuthenticated() const override { return authenticated.load(); }
    void Authenticate(std::function<void(bool success, const std::string& message)> done) override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool success)> done) override;

    LocalGameServicesDef def;
    int activations = 0;
    int authenticationRequests = 0;
    std::map<std::string, double> reportedProgress;

private:
    std::atomic<bool> authenticated{false};
};

}  // namespace ff
