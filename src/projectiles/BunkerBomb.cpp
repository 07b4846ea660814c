/*
 * Lets a digging bomb drill through structures on a shared durability budget. OnValidImpact sorts
 * contacts by tag: wood, stone and metal go to their drill methods, the rest to the inherited
 * digging. Each drill method asks BudgetLeft first, which sets the bomb off once the budget is
 * overdrawn. The locks space out the drilling of whole pieces and metal, and each is released by a
 * routine after the next physics step.
 */
#include "src/projectiles/BunkerBomb.h"

#include "engine/physics/LayerMask.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"
#include "src/world/Explodable.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureFactory.h"
#include "src/world/WoodBarricade.h"

namespace ff {

void BunkerBomb::OnEnable() {
    DiggingRocketController::OnEnable();
    if (SoundManager* sound = SoundManager::Instance()) fallSound = sound->PlayEvent(AudioEventType::Nuke_Bomb_Fall);
}

void BunkerBomb::OnDisable() {
    DiggingRocketController::OnDisable();
    StopWhistle();
}

void BunkerBomb::Update() {
    DiggingRocketController::Update();
    if (!fallSound) return;
    // The whistle is paused by hand while game time stands still and resumed afterwards.
    if (Time::timeScale() == 0.0f) {
        fallSound->Pause();
    } else {
        fallSound->UnPause();
    }
}

void BunkerBomb::StopWhistle() {
    if (fallSound) Destroy(fallSound->gameObject());
    // Clearing the reference makes repeated calls harmless; digging, drilling, exploding and
    // disabling all come through here.
    fallSound = nullptr;
}

void BunkerBomb::ExplodeOnHit(Collider2D* other) {
    StopWhistle();
    DiggingRocketController::ExplodeOnHit(other);
}

Vec2 BunkerBomb::DigCentre() {
    return impactSpawnPosition ? impactSpawnPosition->position() : transform()->position();
}

void BunkerBomb::OnValidImpact(Collider2D* other) {
    if (other->CompareTag("Wood")) {
        DrillWood(other);
    } else if (other->CompareTag("Stone")) {
        DrillStone(other);
    } else if (other->CompareTag("Metal")) {
        DrillMetal();
    } else {
        DigOrExplode(other);
    }
}

bool BunkerBomb::BudgetLeft() {
    // The test comes before the payment and only below zero, so the last piece may overdraw: with
    // 60 points left a stone piece costs 200 / 3 = 66, leaving -6, and the next contact explodes.
    if (durability < 0.0f) {
        ExplodeOnHit(digCollider.Get());
        return false;
    }
    StopWhistle();
    return true;
}

void BunkerBomb::DrillPiece(Collider2D* other, int cost, bool& lock,
                            const std::function<void(GameObject&)>& split) {
    if (auto* explodable = other->GetComponent<Explodable>()) {
        // Integer division drops the remainder: the default wood cost of 100 takes 33 points.
        durability -= static_cast<float>(cost / 3);
        const Vec2 at = digCollider ? Vec2(digCollider->transform()->position()) : transform()->position();
        explodable->Dig(at, digCollider ? digCollider->radius() : 0.0f);
        return;
    }
    Transform* parent = other->transform()->parent();
    // A locked material or a piece without a parent costs nothing.
    if (lock || !parent) return;
    durability -= static_cast<float>(cost / 3);
    lock = true;
    // The routine keeps a reference to the lock and writes to it a step later, so the lock has to
    // be a member of the bomb, not a local.
    StartCoroutine(UnlockNextStep(lock));
    GameObject* piece = other->gameObject();
    // Detached before split runs, so the search for islands sees the structure without this piece.
    // The parent was read earlier because this call clears it.
    piece->transform()->SetParent(nullptr);
    piece->transform()->SetPosition(Explodable::kParking);
    piece->SetActive(false);
    split(*parent->gameObject());
}

void BunkerBomb::DrillWood(Collider2D* other) {
    if (!BudgetLeft()) return;
    Transform* parent = other->transform()->parent();
    // Wood that is neither a piece with its own Explodable nor a child of a barricade is passed
    // through free of charge, though a spent budget has already set the bomb off above.
    if (!other->GetComponent<Explodable>() && !(parent && parent->GetComponent<WoodBarricade>())) return;
    DrillPiece(other, woodDurability, woodLock, [](GameObject& structure) {
        if (auto* wood = structure.GetComponent<WoodBarricade>()) wood->FindIslands();
    });
}

void BunkerBomb::DrillStone(Collider2D* other) {
    if (!BudgetLeft()) return;
    Transform* parent = other->transform()->parent();
    if (!other->GetComponent<Explodable>() && !(parent && parent->GetComponent<StoneBarricade>())) return;
    DrillPiece(other, stoneDurability, stoneLock, [](GameObject& structure) {
        if (auto* stone = structure.GetComponent<StoneBarricade>()) stone->FindIslands();
    });
}

void BunkerBomb::DrillMetal() {
    // BudgetLeft comes first, so an overdrawn bomb explodes even while metal is locked.
    if (!BudgetLeft() || metalLock) return;
    durability -= static_cast<float>(metalDurability / 3);
    metalLock = true;
    StartCoroutine(UnlockNextStep(metalLock));
    // Metal is cut as terrain, with a stamp at the bomb's tip that touches the structure layer
    // only.
    DestructibleTerrain::Stamp({.shape = diggingShape,
                                .centre = DigCentre(),
                                .width = digStampSize,
                                .height = digStampSize,
                                .angle = 0.0f,
                                .layerMask = LayerMask::GetMask({kStructureLayer})});
}

Routine BunkerBomb::UnlockNextStep(bool& lock) {
    co_await WaitForFixedUpdate{};
    lock = false;
}

}  // namespace ff
