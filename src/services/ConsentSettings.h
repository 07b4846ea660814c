#pragma once
// The player's four consent flags (analytics, game services, personalised advertisements, the
// mediation network) and their preference keys: 0 = given, 1 = refused. The flags are read from
// the preference store at every start. Answers count as given only once they are stored ("gdpr"
// = 1): a question left unanswered, or a consent form that failed, counts as refused.
namespace ff {

class ConsentSettings {
public:
    static ConsentSettings& Instance();

    bool AnalyticsConsent = true;
    bool GameServicesConsent = true;
    bool AdsConsent = true;
    bool MediationConsent = true;

    // Reads the analytics, advertisements and mediation flags.
    void Load();

    // Each sets its flag and writes its key at once (not flushed).
    void SetAnalyticsConsent(bool given);
    void SetGameServicesConsent(bool given);
    void SetAdsConsent(bool given);
    void SetMediationConsent(bool given);

    // "gdpr" = 1: the answers are stored.
    static bool AnswersStored();
    // The stored flag under a consent key: given when the answers are stored and it is 0 or absent.
    static bool IsGiven(const char* key);
};

}  // namespace ff
