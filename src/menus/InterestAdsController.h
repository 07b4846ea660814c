#pragma once
// The settings' consent sub-panel: the player changes the analytics, personalised-advertisement
// and mediation consents given at the first start (the game-services flag and "gdpr" are left
// alone), reads the privacy and opt-out pages or opens the advertising partner's consent form.
// Submit stores the choices and goes back to the settings panel.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/menus/OnOffSwitch.h"

namespace ff {

class InterestAdsController : public Component {
public:
    Ref<CanvasGroup> settingsPanel;
    Ref<Button> privacyBtn;
    Ref<Button> optOutBtn;
    Ref<Button> submitBtn;
    Ref<Button> consentFormBtn;
    Ref<Button> analyticsBtn;
    Ref<Button> adsBtn;
    Ref<Button> mediationBtn;
    OnOffSwitch analyticsToggle;
    OnOffSwitch adsToggle;
    OnOffSwitch mediationToggle;

    std::vector<std::string> MissingReferences() const;
    void Start() override;

    void OpenPrivacyPage();
    void OpenOptOutPage();
    void OpenConsentForm();
    void SubmitConsents();
    void StoreConsents();

private:
    void Flip(const OnOffSwitch& toggle);

    std::vector<Subscription> clicks;
};

}  // namespace ff
