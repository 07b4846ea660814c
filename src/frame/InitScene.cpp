/*
 * Builds the start-up scene and takes it to the first playable one along two tracks. Start
 * launches the coroutine InitGame, which brings up sound, waits for the remote answer, starts the
 * progress and ends in Preload, whose load may not activate by itself. Meanwhile Update fills the
 * bar frame by frame. The tracks meet in preload: Update allows its activation once the bar is
 * full, the load has come far enough and CurtainReady agrees.
 */
#include "src/frame/InitScene.h"

#include <algorithm>
#include <locale>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/FontLibrary.h"
#include "engine/time/Time.h"
#include "src/frame/FadeManager.h"
#include "src/frame/Localizations.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/frame/StartScene.h"
#include "src/frame/UiBuilder.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/ConsentSettings.h"
#include "src/services/GameServicesClient.h"
#include "src/services/ServiceComponentsWrapper.h"

namespace ff {

namespace {
constexpr float kPreloadReady = 0.9f;  // an asynchronous load waits here for its activation

// A service without an instance counts as ready, so InitGame waits just for one that exists and
// has not finished.
bool ServicesReady() {
    PlayerProgress* progress = PlayerProgress::Instance();
    SoundManager* sound = SoundManager::Instance();
    return (!progress || progress->isInited) && (!sound || sound->isInited);
}
}  // namespace

void LoadingBar::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, maxValue);
    // A maxValue of 0 shows a full bar instead of dividing by zero; a value of 30 out of 100 gives
    // a fillAmount of 0.3.
    if (fill) fill->fillAmount = maxValue > 0.0f ? value / maxValue : 1.0f;
}

namespace {
constexpr int kInitialMaxMana = 5;  // the mana capacity: a few skills' worth
}  // namespace

void InitScene::BuildScene() {
    StartScene::CreatePersistentObjects();
    auto* init = GameObject::Create("InitScene")->AddComponent<InitScene>();
    // Sound and progress are created just when no instance exists, so building this scene again
    // adds no second one.
    if (!SoundManager::Instance()) GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (!PlayerProgress::Instance()) {
        GameObject::Create("PlayerProgress")->AddComponent<PlayerProgress>()->initialMaxMana = kInitialMaxMana;
    }
    AdsManager::CreateIfMissing();
    ServiceComponentsWrapper::CreateIfMissing();
    FadeManager::CreateForScene();

    Canvas* canvas = UiBuilder::CreateScreenCanvas("Loading");
    UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                        Color::FromHex("#3b2a1e"));
    RectTransform* frame =
        UiBuilder::CreateAnchored("LoadingBar", canvas->transform(), {0.5f, 0.2f}, {640, 36});
    UiBuilder::AddImage(frame, Color::FromHex("#2b2118"));
    Image* fill = UiBuilder::AddImage(UiBuilder::CreateStretched("Fill", frame->transform()),
                                      Color::FromHex("#f0a830"));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    init->loadingSlider.fill = fill;
    init->loadingSlider.SetValue(0.0f);
}

void InitScene::Awake() {
    Singleton<InitScene>::Awake();
    // A duplicate stops here and leaves the global locale and the consent settings alone.
    if (Instance() != this) return;
    // "en-US" number rules for every stream made from here on: a point as decimal mark.
    std::locale::global(std::locale::classic());
    // Consent answers may have changed since the last start (or just now, in the consent scene).
    ConsentSettings::Instance().Load();
}

void InitScene::Start() {
    // Awake has loaded the consent answers by now, so this test sees the current ones.
    if (ConsentSettings::IsGiven(PreferenceKeys::visiblToggleGPGS))
        GameServicesClient::SignIn(nullptr, nullptr);
    Application::targetFrameRate = ReadFrameRateLimit();
    Application::keepScreenAwake = true;
    StartCoroutine(InitGame());
}

int InitScene::ReadFrameRateLimit() {
    if (Storage::HasKey(SaveKeys::FPS_Limit)) {
        const int stored = Storage::GetInt(SaveKeys::FPS_Limit);
        // Both bounds are allowed: 15 and 480 are returned as stored, while 500 is logged and
        // replaced by 120, which is stored so that the next start reads a valid cap.
        if (stored >= kMinFpsLimit && stored <= kMaxFpsLimit) return stored;
        Log::Warning("Stored FPS_Limit ", stored, " is out of range; ", kDefaultFpsLimit, " is used");
    }
    Storage::SetInt(SaveKeys::FPS_Limit, kDefaultFpsLimit);
    return kDefaultFpsLimit;
}

Routine InitScene::InitGame() {
    Required<SoundManager>([](SoundManager& sound) { sound.Initialize(); });
    FontLibrary::Find(std::string(Localizations::CurrentFontFamily()));

    // The wrapper's own time-out and its dependency check end this wait in every case.
    while (!ServiceComponentsWrapper::RemoteResponse() && ServiceComponentsWrapper::Instance())
        co_await NextFrame();

    Required<PlayerProgress>([](PlayerProgress& progress) { progress.StartInitialize(); });
    // The deadline is taken after the remote wait, so a slow fetch uses up none of the time given
    // to sound and progress. When it passes, start-up goes on regardless.
    const double deadline = Time::realtimeSinceStartup() + readinessTimeoutSeconds;
    while (!ServicesReady() && Time::realtimeSinceStartup() < deadline) co_await NextFrame();
    if (!ServicesReady()) Log::Error("Sound service or player progress not ready in time; going on");

    Preload(ChooseFirstScene());
}

// The key has three states. Absent means the first run: false is stored and the intro chosen.
// False means an earlier run already chose the intro: it becomes true and the menu opens, even if
// the player never finished the intro. True goes straight to the menu.
int InitScene::ChooseFirstScene() {
    if (Storage::GetBool(SaveKeys::IntroPlayed)) return ScenesLoader::Main_Menu_Index;
    if (Storage::HasKey(SaveKeys::IntroPlayed)) {
        Storage::SetBool(SaveKeys::IntroPlayed, true);
        return ScenesLoader::Main_Menu_Index;
    }
    Storage::SetBool(SaveKeys::IntroPlayed, false);
    return ScenesLoader::Intro_Scene_Index;
}

// The load is started with activation held back. A failed intro falls back to the main menu
// through one further call; a failed menu has no fallback, so the recursion ends there and Update
// keeps returning early.
void InitScene::Preload(int sceneIndex) {
    preload = ScenesLoader::LoadSceneAsync(sceneIndex, false);
    if (!preload->failed()) return;
    if (sceneIndex != ScenesLoader::Main_Menu_Index) {
        Log::Error("Scene ", sceneIndex, " cannot be loaded; the main menu is loaded instead");
        Preload(ScenesLoader::Main_Menu_Index);
        return;
    }
    Log::Error("The main menu cannot be loaded; start-up stops in the initialisation scene");
}

void InitScene::Update() {
    // From 0 in steps of 10, ten frames fill the bar and the eleventh is the first to get past
    // this test. The smaller of the two limits is used because SetValue never lets the value
    // exceed maxValue.
    if (loadingSlider.value < std::min(kFullBar, loadingSlider.maxValue)) {
        loadingSlider.SetValue(loadingSlider.value + kBarStepPerFrame);
        return;
    }
    // A negative barFullAt means the bar has not been full yet; the time is taken once, as the
    // start of the curtain's time-out.
    if (barFullAt < 0.0) barFullAt = Time::realtimeSinceStartup();
    if (!preload || preload->failed() || preload->progress() < kPreloadReady) return;
    if (CurtainReady()) preload->allowSceneActivation = true;
}

bool InitScene::CurtainReady() {
    FadeManager* curtain = FadeManager::Instance();
    if (!curtain || curtain->isInited || curtainWaitOver) return true;
    // Counted from the full bar, not from the first call: if the load took longer than
    // curtainTimeoutSeconds after that, an unready curtain gets no extra wait.
    if (Time::realtimeSinceStartup() - barFullAt < curtainTimeoutSeconds) return false;
    Log::Warning("The curtain's caption is not ready; the first scene is activated without it");
    // Remembered so that later frames neither wait nor log the warning again.
    curtainWaitOver = true;
    return true;
}

}  // namespace ff
