#pragma once
// The game-services SDK as the game sees it: platform activation, the local player's sign-in and
// achievement progress. Answers may arrive on any thread.
#include <functional>
#include <string>

namespace ff {

class GameServicesSdk {
public:
    virtual ~GameServicesSdk() = default;
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
    // percent: 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool success)> done) = 0;
};

}  // namespace ff
