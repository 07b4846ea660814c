#pragma once
// The consent scene's component. Where consent must be asked (ConsentRegion), the scene shows its
// question, whose "YesBtn" and "NoBtn" buttons record the Yes or No answers; a question left
// unanswered for answerTimeoutSeconds, a failed consent form or one never answered records
// refusals. Elsewhere the Yes answers apply at once. Once the answers are stored ("gdpr" = 1) the
// initialisation scene is loaded.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ff {

class GDPR : public Component {
public:
    static constexpr float kGoOnDelaySeconds = 0.3f;  // real time after an answer
    static constexpr const char* kYesButtonName = "YesBtn";
    static constexpr const char* kNoButtonName = "NoBtn";

    // The consent scene: its background, its question (hidden until asked), its logo and this
    // component.
    static void BuildScene();

    Ref<GameObject> logo;   // shown when the scene goes on
    Ref<Image> background;  // takes DefaultBackgroundColor while the question is asked
    Color DefaultBackgroundColor = Color::FromHex("#3b2a1e");
    float answerTimeoutSeconds = 60.0f;  // s of real time the question waits for an answer
    // The panel's toggles, read by SubmitButton.
    bool analyticsToggle = true;
    bool gameServicesToggle = true;
    bool adsToggle = true;
    bool mediationToggle = true;
    bool inConsentRegion = false;

    // Answer handlers; only the first answer counts.
    void YesButton();
    void NoButton();
    void SubmitButton();
    // Plays the click sound when play is true.
    void PlayButtonClick(bool play);

    void Start() override;

private:
    void DecideConsent();
    void Ask();
    Routine WaitForAnswerRoutine();
    // Why an unanswered question now counts as refused (asked at askedAt, s of real time); null
    // while it may still be answered.
    const char* RefusalReason(double askedAt) const;
    void ApplyDefaultBackground();
    void Answer(bool click, bool analytics, bool gameServices, bool ads, bool mediation);
    void StoreAnswers(bool analytics, bool gameServices, bool ads, bool mediation);
    void FinishConsent();
    void GoOn();

    Ref<GameObject> question;
    Subscription yesClick;
    Subscription noClick;
    bool answered = false;
};

}  // namespace ff
