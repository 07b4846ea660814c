#pragma once
// The consent scene's component. Outside the consent regions the "Yes" answers apply at once; in
// one, it waits for the advertising SDK's consent form and then records them. A consent form that
// failed or was never answered records refusals instead. Once the answers are stored ("gdpr" = 1)
// the initialisation scene is loaded.
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ff {

class GDPR : public Component {
public:
    static constexpr float kGoOnDelaySeconds = 0.3f;  // real time after an answer

    // The consent scene: its background, its logo and this component.
    static void BuildScene();

    Ref<GameObject> logo;   // shown when the scene goes on
    Ref<Image> background;  // takes DefaultBackgroundColor while the form is waited for
    Color DefaultBackgroundColor = Color::FromHex("#3b2a1e");
    // The panel's toggles, read by SubmitButton.
    bool analyticsToggle = true;
    bool gameServicesToggle = true;
    bool adsToggle = true;
    bool mediationToggle = true;
    bool inConsentRegion = false;
    // Region codes where consent must be asked (exact, case-sensitive).
    static constexpr std::array<std::string_view, 31> consentRegions = {
        "AT", "BE", "BG", "HU", "GB", "GR", "DE", "DK", "IT", "IE", "ES", "CY", "LU", "LV", "LT", "MT",
        "NL", "PT", "PL", "RO", "SI", "SK", "FR", "FI", "HR", "CZ", "SE", "EE", "IS", "LI", "NO"};

    // Answer handlers; only the first answer counts.
    void YesButton();
    void NoButton();
    void SubmitButton();
    // Plays the click sound when play is true.
    void PlayButtonClick(bool play);

    void Start() override;

private:
    void DecideConsent();
    Routine WaitForConsentRoutine();
    void ApplyDefaultBackground();
    void Answer(bool click, bool analytics, bool gameServices, bool ads, bool mediation);
    void StoreAnswers(bool analytics, bool gameServices, bool ads, bool mediation);
    void FinishConsent();
    void GoOn();

    bool answered = false;
};

}  // namespace ff
