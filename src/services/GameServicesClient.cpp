/*
 * Puts sign-in and achievement reports in front of the SDK, activating the platform before the
 * first sign-in query. SDK answers are moved to the main thread before analytics, Storage or the
 * caller's actions are touched.
 */
#include "src/services/GameServicesClient.h"

#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/FromAsyncThread.h"
#include "src/services/OutsideServices.h"

namespace ff {

namespace {
void Run(const GameServicesClient::Action& action) {
    if (action) action();
}
}  // namespace

void GameServicesClient::ActivatePlatform() {
    OutsideServices::GameServices().Activate();
    platformActivated = true;
}

bool GameServicesClient::IsSignedIn() {
    if (!platformActivated) ActivatePlatform();
    return OutsideServices::GameServices().IsAuthenticated();
}

void GameServicesClient::SignIn(Action onSuccess, Action onFailure) {
    // Neither action runs on this path, so a caller must not wait for onSuccess when the player is
    // already signed in.
    if (IsSignedIn()) return;
    AnalyticsManager::GameServicesLoginStart();
    OutsideServices::GameServices().Authenticate([onSuccess, onFailure](bool success, const std::string&) {
        FromAsyncThread::RunInMainThread([onSuccess, onFailure, success] {
            if (success) {
                AnalyticsManager::GameServicesLoginSuccess();
                Run(onSuccess);
            } else {
                AnalyticsManager::GameServicesLoginFail();
                Run(onFailure);
            }
        });
    });
}

void GameServicesClient::CompleteAchievement(const std::string& achievementId, Action onStart,
                                             Action onSuccess, Action onFailure) {
    if (!IsSignedIn()) {
        // The whole call is repeated after a successful sign-in, so the Storage check and onStart
        // happen only in the signed-in pass.
        SignIn([=] { CompleteAchievement(achievementId, onStart, onSuccess, onFailure); }, nullptr);
        return;
    }
    if (Storage::HasKey(achievementId)) return;
    Run(onStart);
    OutsideServices::GameServices().ReportProgress(achievementId, 100.0, [=](bool success) {
        FromAsyncThread::RunInMainThread([=] {
            if (!success) {
                Run(onFailure);
                return;
            }
            // The id is stored only once the SDK confirms, so a failed report can be tried again
            // later.
            Storage::SetBool(achievementId, true);
            Run(onSuccess);
        });
    });
}

}  // namespace ff
