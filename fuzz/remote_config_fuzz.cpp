// A remote configuration body fetched by the local stand-in, activated, and handed to the manager
// as a successful fetch: it caches the known keys and applies the level, aiming and weapon records.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/level/LevelList.h"
#include "src/progress/GameSession.h"
#include "src/progress/Storage.h"
#include "src/services/LocalRemoteConfigService.h"
#include "src/services/OutsideServices.h"
#include "src/services/RemoteConfigManager.h"

using namespace ff;

namespace {
// The stand-in answers through a zero-delay task, which the next frame or two completes.
constexpr int kFramesToAnswer = 8;

std::shared_ptr<LocalRemoteConfigService> service;
RemoteConfigManager* manager = nullptr;

bool Fetch() {
    bool answered = false;
    bool succeeded = false;
    service->Fetch(0, [&](const FetchOutcome& outcome) {
        answered = true;
        succeeded = outcome.status == LastFetchStatus::Success;
    });
    for (int frame = 0; frame < kFramesToAnswer && !answered; ++frame) Engine::RunFrame();
    return answered && succeeded;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UsePrivateDataFolder();
    Engine::Init({});
    LocalRemoteConfigDef def;
    def.delivery = {0, false};
    service = std::make_shared<LocalRemoteConfigService>(def);
    OutsideServices::Install(std::shared_ptr<RemoteConfigService>(service));
    manager = GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PreferenceStore::DeleteAll();
    Storage::Reset();
    GameSession::Reset();
    GameSession::SetBuiltInLevelCheck(LevelList::IsBuiltInLevel);
    service->def.bodyOverride = std::string(fuzz::Text(data, size));
    const bool fetched = Fetch();
    if (fetched) service->Activate(nullptr);
    manager->FetchCompleteHandle(fetched);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
