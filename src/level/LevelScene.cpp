#include "src/level/LevelScene.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/EventSystem.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/frame/FadeManager.h"
#include "src/level/DebugMenuLayout.h"
#include "src/level/EndPanelLayout.h"
#include "src/level/ExtraOffersLayout.h"
#include "src/level/LevelHud.h"
#include "src/level/LevelList.h"
#include "src/level/LevelLoader.h"
#include "src/level/ObjectsCounter.h"
#include "src/level/PauseMenuLayout.h"
#include "src/level/SkillsBarLayout.h"
#include "src/player/PlayerScene.h"
#include "src/player/SkillActivator.h"
#include "src/player/StrikeTemplates.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/Backdrop.h"
#include "src/vehicles/BossHealthLayout.h"
#include "src/vehicles/TankTemplates.h"
#include "src/world/MechanismKinds.h"

namespace ff {

void LevelScene::BuildScene() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    FadeManager::CreateForScene();
    GameObject::Create("Sky")->AddComponent<SkyGradient>();
    BuildParticleEmitter();         // chips, dust, sparks, fire and smoke of the battle
    EnemyTemplates::RegisterAll();  // the enemies' own shots, such as the thrown sword
    MechanismKinds::RegisterTemplates();
    TankTemplates::RegisterAll();  // the repaired tanks that replace retreated ones
    Backdrop::RegisterTemplates();
    StrikeTemplates::RegisterTemplates();  // what the strike skills make
    {
        ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
        // The level camera and the player first: the loader hands its aim values to the player.
        const PlayerSceneObjects player = PlayerScene::Build();
        // The sky covers the camera's whole viewport in opaque colours: clearing it first is wasted.
        if (player.camera) player.camera->GetComponent<Camera>()->clearBackground = false;
        LevelUI* hud = LevelHud::Build();
        BossHealthLayout::Build(hud->transform()->parent());
        PauseMenuLayout::Build(*hud);
        const ExtraOffersLayout::Offers offers = ExtraOffersLayout::Build(*hud);
        SkillsBarLayout::Build(*hud, offers.mana);
        GameObject::Create("SkillActivator")->AddComponent<SkillActivator>();
        EndPanelLayout::Build();
        auto* loader = GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
        loader->defaultLevelData = LevelList::BuiltIn();
        Backdrop::Build();  // after the loader: the clouds spread over the level's stages
    }
    PlayerScene::PlaceForLevel();
    ObjectsCounter::AddInDebugBuilds();
    DebugMenuLayout::AddInDebugBuilds();
}

}  // namespace ff
