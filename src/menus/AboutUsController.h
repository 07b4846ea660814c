#pragma once
// The settings' about sub-panel: the version texts, the maker's page, the rate-us link and the
// privacy page; its close button goes back to the settings panel.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ff {

class AboutUsController : public Component {
public:
    static constexpr const char* kVersionNameTextId = "00000032";
    static constexpr const char* kVersionNameText = "Version: {0}";
    static constexpr const char* kVersionCodeTextId = "00000033";
    static constexpr const char* kVersionCodeText = "Version Code: {0}";

    Ref<CanvasGroup> settingsPanel;
    Ref<Button> closeBtn;
    Ref<Button> ourGamesBtn;
    Ref<Button> rateUsBtn;
    Ref<Button> privacyBtn;
    Ref<Text> versionName;
    Ref<Text> versionCode;

    // The application's version code as decimal text.
    static std::string GetVersionCode();

    std::vector<std::string> MissingReferences() const;
    void Start() override;

    void Close();
    void OpenDeveloperPage();
    void RateUs();
    void OpenPrivacyPage();

private:
    std::vector<Subscription> clicks;
};

}  // namespace ff
