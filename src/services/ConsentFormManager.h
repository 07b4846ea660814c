#pragma once
// Drives the advertising SDK's consent form for the whole run: asks for the consent information
// when created, loads the form and shows it while consent is required (again after each
// dismissal). The boot scene waits on Outcome(): settled once the status is obtained or not
// required; a form error, or no answer within answerTimeoutSeconds of real time, ends the wait as
// well, and the consent scene counts either as refused.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/services/AdvertisingSdk.h"

namespace ff {

enum class ConsentOutcome { Pending, Settled, FormError, TimedOut };

class ConsentFormManager : public Component {
public:
    static ConsentFormManager* Instance() { return instance.Get(); }
    // Creates the manager on its own persistent object unless one exists.
    static ConsentFormManager* CreateIfMissing();
    // How the consent question stands; without a manager it cannot be asked: a form error.
    static ConsentOutcome Outcome();

    float answerTimeoutSeconds = 60.0f;  // s of real time from creation

    // True once the consent-information update, a form load or a dismissal reported an error.
    bool HasFormError() const { return hasFormError; }
    // Shows the loaded form again (the settings' consent button); nothing without a loaded form.
    void ShowGDPR();

    void Awake() override;
    void OnDestroy() override;

private:
    void RequestConsentInfo();
    void OnConsentInfoUpdated(const SdkError& error);
    void LoadForm();
    void OnFormLoaded(std::shared_ptr<ConsentForm> loaded, const SdkError& error);
    void OnFormDismissed(const SdkError& error);
    void ShowForm();
    void RecordError(const char* step, const std::string& message);

    static inline Ref<ConsentFormManager> instance;
    std::shared_ptr<ConsentForm> form;
    bool hasFormError = false;
    double createdAt = 0.0;
};

}  // namespace ff
