#pragma once
// Animator: plays an animator controller on the cut-out rig under its object. Each frame it moves
// its state machine on by the frame's game time, writes the blended pose (local positions,
// rotations, scales, colours, sprites and active flags of the parts named by the clips' paths) and
// then raises the animation events playback passed, in order: each calls the method of that name
// (Component::BindMethod) on every component of the animator's object that has it.
//
// Properties that no playing motion animates keep whatever the rig or the game last gave them.
// Colours go to the part's SpriteRenderer or interface Graphic; sprite keys are looked up in
// `sprites` first, else loaded as picture files (with the part's current pivot and scale).
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ff {

class Sprite;
class SpriteRenderer;
class Graphic;
class Image;

class Animator : public Component {
public:
    // Sprites that sprite tracks may name, by key (filled by the rig's template).
    std::map<std::string, std::shared_ptr<Sprite>> sprites;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const;

    float speed() const;
    void SetSpeed(float value);  // multiplies every layer; negative plays backwards

    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Jumps to a state by full name ("Base Layer.Enter.Jump In"), name or short name.
    bool Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    // Puts the rig back as it was when first bound and the machine at its default states.
    void Rebind();
    // Moves on by deltaSeconds now and applies the pose; Update(0) shows the current pose at once.
    void Update(float deltaSeconds);
    void Update() override;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::string GetCurrentClipName(int layer) const;
    int layerCount() const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerSpeed(int layer) const;
    void SetLayerSpeed(int layer, float layerSpeed);

private:
    struct FloatTarget {
        Ref<Transform> transform;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<Graphic> graphic;
    };
    struct SpriteTarget {
        Ref<SpriteRenderer> spriteRenderer;
        Ref<Image> image;
    };

    std::unique_ptr<AnimatorStateMachine> machine;
    std::vector<FloatTarget> floatTargets;
    std::vector<SpriteTarget> spriteTargets;
    std::vector<float> restValues;
    std::vector<std::string> restSprites;
    bool bound = false;
    bool restCaptured = false;
    AnimationPose pose;
    std::vector<FiredAnimationEvent> firedEvents;
    std::vector<std::string> reportedEvents;

    void Bind();
    float ReadValue(size_t slot) const;
    void WriteValue(size_t slot, float value);
    std::string ReadSprite(size_t slot) const;
    void WriteSprite(size_t slot, const std::string& key);
    std::shared_ptr<Sprite> ResolveSprite(const std::string& key, const Sprite* current);
    void ApplyPose();
    void RaiseEvents();
};

}  // namespace ff
