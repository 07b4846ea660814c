/*
 * Looks a skill up by name in a constant table and carries out its row: take the gunner's shooting
 * away if asked, create the template, put it in place. Previewing and activating share that spawn
 * step; the thunderstorm may put it off until the camera has zoomed back, and aim assistance
 * bypasses it for a pooled particle and the gunner's scope. Both entry paths test availability
 * before they spawn, so the spawn step can rely on a valid row. Callbacks that run later hold a
 * Ref and test it, because the activator or the gunner may be gone by then.
 */
#include "src/player/SkillActivator.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "src/frame/AssetLoader.h"
#include "src/level/SkillsUI.h"
#include "src/player/CameraController.h"
#include "src/player/ChooseMeteorLocation.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/StrikeTemplates.h"

namespace ff {

namespace {
using Place = SkillActivator::Place;
using Shooting = SkillActivator::Shooting;

constexpr float kPlaneViewsLeft = 5.0f;   // orthographic sizes left of the camera
constexpr float kPlaneAboveView = 10.0f;  // units above the top of a size-0 view

// "Meteor" and "Meteorite" share their chooser; the chooser itself learns which meteor it drops.
const std::array<SkillActivator::Row, 9> kTable = {{
    {"Bombardment", StrikeTemplates::kBomberPlane, Place::AboveLeftOfView, Shooting::OffBeforeSpawn, true},
    {"Napalm", StrikeTemplates::kNapalmPlane, Place::AboveLeftOfView, Shooting::OffAfterSpawn, true},
    {"Bunker Bomb", StrikeTemplates::kBunkerBombPlane, Place::AboveLeftOfView, Shooting::OffAfterSpawn, true},
    {"Nuke", StrikeTemplates::kChooseNukeLocation, Place::TemplateOwn, Shooting::OffBeforeSpawn, true},
    {"Meteor", StrikeTemplates::kChooseMeteorLocation, Place::TemplateOwn, Shooting::OffAfterSpawn, true},
    {"Meteorite", StrikeTemplates::kChooseMeteorLocation, Place::TemplateOwn, Shooting::OffAfterSpawn, true},
    {"Energy Shield", SkillActivator::kEnergyShield, Place::AbovePlatform, Shooting::Unchanged, false},
    {"Thunderstorm", StrikeTemplates::kThunderController, Place::TemplateOwn, Shooting::Unchanged, false},
    {"Aim Assist", "", Place::AboveGunner, Shooting::Unchanged, false},
}};

PlayerController* Gunner() {
    return PlayerDynamicHolder::Gunner();
}

void StopShooting() {
    if (PlayerController* gunner = Gunner()) gunner->Gate().SetCanShoot(false);
}

// The spawned object's own position is the fallback, so a missing camera or holder leaves it where
// its template stands. AboveGunner ends there too, since StartAimAssist works out its own place.
Vec2 PlacePosition(Place place, GameObject& spawned) {
    switch (place) {
        case Place::AboveLeftOfView:
            if (Camera* camera = Camera::main()) {
                const float size = camera->orthographicSize;
                // With the camera at x = 4 and size 10, the plane is put at x = 4 - 5 * 10 = -46
                // and y = 10 + 10 = 20.
                return {camera->transform()->position().x - kPlaneViewsLeft * size, size + kPlaneAboveView};
            }
            break;
        case Place::AbovePlatform:
            if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) {
                return holder->transform()->position() + Vec2{0.0f, SkillActivator::kShieldHeight};
            }
            break;
        case Place::AboveGunner:
        case Place::TemplateOwn:
            break;
    }
    return spawned.transform()->position();
}
}  // namespace

const std::array<SkillActivator::Row, 9>& SkillActivator::Table() {
    return kTable;
}

const SkillActivator::Row* SkillActivator::FindRow(std::string_view name) {
    for (const Row& row : kTable) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

bool SkillActivator::IsAvailable(const Skill& skill) {
    const Row* row = FindRow(skill.name);
    // An empty key needs no template, so the row alone makes the skill available.
    const bool available = row && (row->templateKey.empty() || Templates::Has(std::string(row->templateKey)));
    static std::set<std::string> logged;
    // insert reports true in second only for a new name, which is what limits the warnings;
    // available is tested first, so available skills never enter the set.
    if (!available && logged.insert(skill.name).second) {
        if (row) {
            Log::Warning("Skill \"", skill.name, "\" is not available: no template \"", row->templateKey,
                         "\"");
        } else {
            Log::Warning("Skill \"", skill.name, "\" has no activation; its slot refuses the drag");
        }
    }
    return available;
}

void SkillActivator::Update() {
    PlayerController* gunner = Gunner();
    if (!gunner || !gunner->Health().IsDead()) return;
    if (SkillsUI* skills = SkillsUI::Instance()) skills->CancelDraggedSkills();
}

void SkillActivator::ActivateSkill(const Skill* skill) {
    if (!skill || !IsAvailable(*skill)) return;
    const Row& row = *FindRow(skill->name);
    // These two names branch off before Spawn: the storm may have to wait, and the Aim Assist row
    // has no template key to create from.
    if (skill->name == "Thunderstorm") {
        StartThunderstorm();
    } else if (skill->name == "Aim Assist") {
        StartAimAssist();
    } else {
        Spawn(row);
    }
}

GameObject* SkillActivator::ShowPreview(const Skill& skill) {
    const Row* row = FindRow(skill.name);
    // aimable is tested before availability, so asking to preview a skill such as Energy Shield
    // logs nothing.
    if (!row || !row->aimable || !IsAvailable(skill)) return nullptr;
    return Spawn(*row);
}

void SkillActivator::SwitchOffAimAssist() {
    if (!isAimAssistOn) return;
    isAimAssistOn = false;
    if (PlayerController* gunner = Gunner()) gunner->Rack().HideScope();
}

GameObject* SkillActivator::Spawn(const Row& row) {
    // The row picks the side of Create on which the gate closes: code run during creation finds it
    // already closed for Nuke, but not yet closed by this call for Napalm.
    if (row.shooting == Shooting::OffBeforeSpawn) StopShooting();
    GameObject* spawned = Templates::Create(std::string(row.templateKey));
    if (spawned) spawned->transform()->SetPosition(PlacePosition(row.place, *spawned));
    auto* meteorChooser = spawned ? spawned->GetComponent<ChooseMeteorLocation>() : nullptr;
    if (meteorChooser) {
        // Before the chooser's own start, which sets its aim up for the rock it drops.
        meteorChooser->meteorType = row.name == "Meteorite" ? MeteorType::Meteorite : MeteorType::Meteor;
    }
    if (row.shooting == Shooting::OffAfterSpawn) StopShooting();
    return spawned;
}

void SkillActivator::StartThunderstorm() {
    const Row& row = *FindRow("Thunderstorm");
    CameraController* camera = CameraController::Instance();
    if (!camera || !camera->isZoomedOut) {
        Spawn(row);
        return;
    }
    // The storm waits for the running zoom-out to come back; the camera drops this listener when
    // its next zoom-out starts, so the storm starts at most once.
    Ref<SkillActivator> self(this);
    stormAfterZoomOut = camera->zoomOutCompleted.Subscribe([self] {
        if (SkillActivator* activator = self.Get()) {
            activator->Spawn(*FindRow("Thunderstorm"));
            activator->stormAfterZoomOut = {};
        }
    });
}

void SkillActivator::StartAimAssist() {
    isAimAssistOn = true;
    PlayerController* gunner = Gunner();
    if (!gunner) return;
    // The place is fixed now: for a gunner at (2, 1) the sparkle appears at (2, 4), even if the
    // figure has moved by the time the particle is loaded.
    const Vec2 at = gunner->transform()->position() + Vec2{0.0f, kAimAssistHeight};
    Ref<PlayerController> shooter(gunner);
    AssetLoader::GetPooledObject(PooledObjectType::AimAssistParticle)
        .ContinueWith([at, shooter](GameObject* const& sparkle) {
            if (sparkle) Instantiate(sparkle, at, 0.0f)->SetActive(true);
            // The scope does not depend on the sparkle: it is shown even when no particle was
            // loaded, as long as the gunner still exists.
            if (PlayerController* player = shooter.Get()) player->Rack().ShowScope();
        });
}

}  // namespace ff
