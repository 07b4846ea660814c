/*
 * Fills in the version texts once at start and connects the four buttons to their actions. The
 * outside links come from the shared link settings, and closing is handed to SettingsController,
 * which receives this panel and the settings panel to return to. An unset text is skipped, while
 * MissingReferences names whatever was not assigned.
 */
#include "src/menus/AboutUsController.h"
#include "src/menus/MenuWidgets.h"

#include "engine/core/SceneRequirements.h"
#include "engine/platform/UrlOpener.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SoundManager.h"
#include "src/menus/SettingsController.h"
#include "src/menus/StoreRating.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/ServiceSettings.h"

namespace ff {

std::string AboutUsController::GetVersionCode() {
    // The number becomes text because it is passed as the value for the {0} placeholder: a code of
    // 42 is passed as "42".
    return std::to_string(ServiceSettings::Get().versionCode);
}

std::vector<std::string> AboutUsController::MissingReferences() const {
    // Each name is paired with its member so that the result can say which one is unset; a new
    // reference needs an entry here as well.
    return UnsetReferences("AboutUsController", {{"settingsPanel", settingsPanel},
                                                 {"closeBtn", closeBtn},
                                                 {"ourGamesBtn", ourGamesBtn},
                                                 {"rateUsBtn", rateUsBtn},
                                                 {"privacyBtn", privacyBtn},
                                                 {"versionName", versionName},
                                                 {"versionCode", versionCode}});
}

void AboutUsController::Start() {
    if (versionName) {
        LocalizationText::SetLocalizedText(kVersionNameTextId, kVersionNameText, versionName.Get(), false,
                                           false, ServiceSettings::Get().versionName);
    }
    if (versionCode) {
        LocalizationText::SetLocalizedText(kVersionCodeTextId, kVersionCodeText, versionCode.Get(), false,
                                           false, GetVersionCode());
    }
    MenuWidgets::BindClick(clicks, closeBtn, [this] { Close(); });
    MenuWidgets::BindClick(clicks, ourGamesBtn, [this] { OpenDeveloperPage(); });
    MenuWidgets::BindClick(clicks, rateUsBtn, [this] { RateUs(); });
    MenuWidgets::BindClick(clicks, privacyBtn, [this] { OpenPrivacyPage(); });
}

void AboutUsController::Close() {
    SettingsController::ReturnToSettings(gameObject(), settingsPanel);
}

void AboutUsController::OpenDeveloperPage() {
    SoundManager::PlayButtonClick();
    UrlOpener::Open(ExternalLinks::Get().DeveloperPageLink);
}

void AboutUsController::RateUs() {
    // Reported before the store page opens, so the tap is counted whatever the player does there.
    AnalyticsManager::RateUsInfo();
    SoundManager::PlayButtonClick();
    StoreRating::OpenStorePage();
}

void AboutUsController::OpenPrivacyPage() {
    SoundManager::PlayButtonClick();
    UrlOpener::Open(ExternalLinks::Get().PrivacyPolicyLink);
}

}  // namespace ff
