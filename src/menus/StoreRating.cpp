/*
 * Opens the store page first and then sets the rate-us flag, which is skipped when no player
 * progress exists.
 */
#include "src/menus/StoreRating.h"

#include "engine/platform/UrlOpener.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/ExternalLinks.h"

namespace ff {

void StoreRating::OpenStorePage() {
    UrlOpener::Open(ExternalLinks::Get().StorePageLink);
    if (PlayerProgress* progress = PlayerProgress::Instance()) progress->SetRateUsClicked(true);
}

}  // namespace ff
