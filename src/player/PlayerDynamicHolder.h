#pragma once
// The player platform: a physics body with one stand per stage that carries the gunner. It is the
// one place through which the level reaches the player (Instance()->ActivePlayer; a revival
// replaces the figure, so callers read it afresh). It moves the player from stand to stand, kills
// the player when it falls too fast or tips over, brings a dead player back as a new figure with
// the old one's weapons and ammunition, and shows the lost-hit-points popup and the no-ammunition
// speech bubble over the player.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/StampShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/level/Provider.h"
#include "src/player/PlayerController.h"

namespace ff {

class PlayerDynamicHolder : public Component {
public:
    static constexpr int kGroundLayerMask = 4096;

    // The platform: the cached one, else the first one found in the scene.
    static PlayerDynamicHolder* Instance();
    // The gunner standing on the scene's platform; null when there is no platform or no gunner.
    static PlayerController* Gunner();

    std::string playerTemplate = "Player";  // template key of the figure made on revival
    Ref<GameObject> trajectoryParent;
    Ref<GameObject> aimAssistTrajectoryParent;
    Ref<LineRenderer> dragToShoot;
    Ref<GameObject> cancelCircle;
    std::string skyRays;  // template keys of the revival effects; empty: none
    std::string dissolver;
    const StampShape* shape = &StampShape::Crater();  // the ground healed under a revived player
    float size = 6.0f;                                // units, edge of that heal
    std::vector<Vec2> positions;                      // stand positions, one per stage
    Ref<GameObject> destroyer;                        // active for 0.3 s at every stand change
    float velocityLimit = 25.0f;  // units/s of vertical platform speed above which the player dies
    float minLevelLimit = 60.0f;  // degrees: the rotation window (0..360) inside which the player dies
    float maxLevelLimit = 300.0f;
    Ref<GameObject> noAmmoSpeechBox;
    Ref<Image> projectileImage;
    Ref<Canvas> canvas;                         // world canvas of the popups
    std::string heartLost = "PlayerHeartLost";  // template key of the lost-hit-points popup
    Ref<PlayerController> ActivePlayer;
    Event<> respawnPlayer;
    Event<> noAmmoSpeechOpened;  // the bubble has just opened over the gunner
    bool hasRespawned = false;
    bool respawnInitiated = false;
    int currentPosition = 0;

    // Binds the methods the delayed calls name.
    PlayerDynamicHolder();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void JumpToNextIsland();
    void ChangePosition();
    void SetStandPosition(int index);
    void RespawnPlayer();
    void ResetDeath();
    void FreezeRotation();
    void UnfreezeRotation();
    void SaveLastWeaponUsed(int slot);
    void DisableCollider();
    void HitPlayer();
    void AnimateHpLost(int damage);
    void ShowNoAmmoSpeech(std::shared_ptr<Sprite> sprite);
    void HideSpeechInstantly();

    // The drag line and dot containers every figure on this platform aims with.
    PlayerController::AimObjects AimObjects() const;
    bool DeathTriggered() const { return deathTriggered; }
    Rigidbody2D* StandBody() const { return standBody.Get(); }

private:
    // What a dead figure leaves to the next one.
    struct Loadout {
        WeaponRack::Loadout rack;
        PlayerAimPreview::Dots dots;
    };

    void KillRule();
    void KeepReviveSoundsWithPause();
    void CreateRevivedPlayer();
    void EndDestroyer();
    void PlayRevive2();
    void OpenSpeech();
    void CloseSpeech();
    void HealGroundUnderStand();

    static inline Ref<PlayerDynamicHolder> cached;
    Ref<Rigidbody2D> standBody;
    Ref<BoxCollider2D> standCollider;
    int standIndex = 0;
    bool deathTriggered = false;
    int lastWeaponUsed = 1;
    bool speechShowing = false;
    Ref<AudioSource> reviveSound;
    Ref<AudioSource> reviveSound2;
    bool reviveSoundPaused = false;
    bool reviveSound2Paused = false;
    Loadout saved;
    ProviderToken levelLink;  // the level flow's view of the player while this platform lives
};

}  // namespace ff
