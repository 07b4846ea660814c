/*
 * Drives a rig from a state machine: each update advances the machine, lets it evaluate into a
 * pose, writes the animated slots to the parts and then raises the events that were passed. Bind
 * turns the controller's binding tables into target lists, and a slot number means the same entry
 * in the table, the target list, the pose and the rest values. Binding is put off until the first
 * Update or Rebind, which is also when the rest pose is captured. Without a controller there is no
 * machine, and the public calls do nothing or return neutral values.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace ff {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// A copy plays the same controller from the same point; it binds to its own rig on first use but
// keeps the original's rest pose, which its rig no longer shows.
Animator::Animator(const Animator& other)
    : Component(other),
      sprites(other.sprites),
      machine(other.machine ? std::make_unique<AnimatorStateMachine>(*other.machine) : nullptr),
      restValues(other.restValues),
      restSprites(other.restSprites),
      restCaptured(other.restCaptured) {}

// Slot numbers belong to one controller, so the targets and the rest pose are dropped along with
// the old machine. Parameters and layer settings held by that machine go with it, and the next
// Update or Rebind binds afresh and captures the rig as it stands then.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    machine = controller ? std::make_unique<AnimatorStateMachine>(std::move(controller)) : nullptr;
    floatTargets.clear();
    spriteTargets.clear();
    bound = false;
    restCaptured = false;
}

const AnimatorController* Animator::controller() const {
    return machine ? &machine->controller() : nullptr;
}

float Animator::speed() const {
    return machine ? machine->speed : 1.0f;
}
// Infinite and NaN speeds are ignored and the old speed stays. With no controller the value is not
// remembered for a later one.
void Animator::SetSpeed(float value) {
    if (machine && std::isfinite(value)) machine->speed = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (machine) machine->SetFloat(name, value);
}
void Animator::SetInteger(const std::string& name, int value) {
    if (machine) machine->SetInteger(name, value);
}
void Animator::SetBool(const std::string& name, bool value) {
    if (machine) machine->SetBool(name, value);
}
void Animator::SetTrigger(const std::string& name) {
    if (machine) machine->SetTrigger(name);
}
void Animator::ResetTrigger(const std::string& name) {
    if (machine) machine->ResetTrigger(name);
}
float Animator::GetFloat(const std::string& name) const {
    return machine ? machine->GetFloat(name) : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    return machine ? machine->GetInteger(name) : 0;
}
bool Animator::GetBool(const std::string& name) const {
    return machine && machine->GetBool(name);
}

// Moves only the state machine. The rig shows the new state when ApplyPose next runs, which
// happens in Update.
bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    return machine && machine->Play(stateName, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return machine ? machine->GetCurrentStateInfo(layer) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int layer) const {
    return machine && machine->IsInTransition(layer);
}
std::string Animator::GetCurrentClipName(int layer) const {
    return machine ? machine->GetCurrentClipName(layer) : std::string();
}
int Animator::layerCount() const {
    return machine ? machine->layerCount() : 0;
}
int Animator::GetLayerIndex(const std::string& layerName) const {
    return machine ? machine->GetLayerIndex(layerName) : -1;
}
float Animator::GetLayerWeight(int layer) const {
    return machine ? machine->GetLayerWeight(layer) : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (machine) machine->SetLayerWeight(layer, weight);
}
float Animator::GetLayerSpeed(int layer) const {
    return machine ? machine->GetLayerSpeed(layer) : 0.0f;
}
void Animator::SetLayerSpeed(int layer, float layerSpeed) {
    if (machine) machine->SetLayerSpeed(layer, layerSpeed);
}

// Looks up the part behind every binding and sizes the pose to match. It needs a machine, so
// callers check for one first. It can be run again to look the parts up afresh, since both target
// lists are rebuilt from empty.
void Animator::Bind() {
    const AnimatorController& data = machine->controller();
    auto part = [this](const std::string& path) {
        return path.empty() ? transform() : transform()->Find(path);
    };
    floatTargets.clear();
    for (const AnimationBinding& binding : data.floatBindings) {
        Transform* target = part(binding.path);
        FloatTarget entry;
        entry.transform = target;
        if (target) {
            entry.spriteRenderer = target->GetComponent<SpriteRenderer>();
            entry.graphic = target->GetComponent<Graphic>();
        }
        // An entry is added even when the part was not found; skipping it would shift every later
        // slot away from its binding. Reads and writes of such an entry fall through on the null
        // transform.
        floatTargets.push_back(entry);
    }
    spriteTargets.clear();
    for (const std::string& path : data.spritePaths) {
        Transform* target = part(path);
        SpriteTarget entry;
        if (target) {
            entry.spriteRenderer = target->GetComponent<SpriteRenderer>();
            entry.image = target->GetComponent<Image>();
        }
        spriteTargets.push_back(entry);
    }
    pose.Resize(floatTargets.size(), spriteTargets.size());
    // The rest pose is taken once per controller. A later Bind, or the first one of a copied
    // animator, must not replace it with values that an animation has already written. ReadValue
    // and ReadSprite work on the target lists, so these have to be filled by now.
    if (!restCaptured) {
        restValues.clear();
        for (size_t slot = 0; slot < floatTargets.size(); ++slot) restValues.push_back(ReadValue(slot));
        restSprites.clear();
        for (size_t slot = 0; slot < spriteTargets.size(); ++slot) restSprites.push_back(ReadSprite(slot));
        restCaptured = true;
    }
    bound = true;
}

namespace {
// The sprite renderer wins when a part has both. The pointer leads into the component itself, so
// writing through it changes the colour on the part; null means the part has no colour.
Color* ColorOf(SpriteRenderer* renderer, Graphic* graphic) {
    if (renderer) return &renderer->color;
    if (graphic) return &graphic->color;
    return nullptr;
}
}  // namespace

// Gives the part's live value for a slot. A missing part reads as 0, while a part that has no
// coloured component reads as 1 in each colour channel.
float Animator::ReadValue(size_t slot) const {
    const FloatTarget& target = floatTargets[slot];
    Transform* t = target.transform.Get();
    if (!t) return 0.0f;
    const Color* color = ColorOf(target.spriteRenderer.Get(), target.graphic.Get());
    switch (machine->controller().floatBindings[slot].property) {
        case AnimProperty::PositionX:
            return t->localPosition().x;
        case AnimProperty::PositionY:
            return t->localPosition().y;
        case AnimProperty::Rotation:
            return t->localRotation();
        case AnimProperty::ScaleX:
            return t->localScale().x;
        case AnimProperty::ScaleY:
            return t->localScale().y;
        case AnimProperty::ColorR:
            return color ? color->r : 1.0f;
        case AnimProperty::ColorG:
            return color ? color->g : 1.0f;
        case AnimProperty::ColorB:
            return color ? color->b : 1.0f;
        case AnimProperty::ColorA:
            return color ? color->a : 1.0f;
        case AnimProperty::Active:
            return t->gameObject()->activeSelf() ? 1.0f : 0.0f;
        case AnimProperty::Sprite:
            break;
    }
    return 0.0f;
}

void Animator::WriteValue(size_t slot, float value) {
    const FloatTarget& target = floatTargets[slot];
    Transform* t = target.transform.Get();
    if (!t) return;
    Color* color = ColorOf(target.spriteRenderer.Get(), target.graphic.Get());
    // The setters take both axes at once, so the current pair is read first and the axis that this
    // slot does not animate is handed back unchanged.
    Vec2 position = t->localPosition();
    Vec2 scale = t->localScale();
    switch (machine->controller().floatBindings[slot].property) {
        case AnimProperty::PositionX:
            t->SetLocalPosition({value, position.y});
            break;
        case AnimProperty::PositionY:
            t->SetLocalPosition({position.x, value});
            break;
        case AnimProperty::Rotation:
            t->SetLocalRotation(value);
            break;
        case AnimProperty::ScaleX:
            t->SetLocalScale({value, scale.y});
            break;
        case AnimProperty::ScaleY:
            t->SetLocalScale({scale.x, value});
            break;
        case AnimProperty::ColorR:
            if (color) color->r = value;
            break;
        case AnimProperty::ColorG:
            if (color) color->g = value;
            break;
        case AnimProperty::ColorB:
            if (color) color->b = value;
            break;
        case AnimProperty::ColorA:
            if (color) color->a = value;
            break;
        case AnimProperty::Active: {
            // The flag travels through the pose as a float, so it is cut at one half: 0.5 switches
            // the part on and 0.49 switches it off. SetActive is called only on a change, not on
            // every frame.
            bool active = value >= 0.5f;
            if (t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
            break;
        }
        case AnimProperty::Sprite:
            break;
    }
}

// Turns the picture on show back into the key a clip would use, so that it can be compared with
// the pose and stored as a rest value. An empty result means that no picture is set.
std::string Animator::ReadSprite(size_t slot) const {
    const SpriteTarget& target = spriteTargets[slot];
    const Sprite* current = nullptr;
    if (SpriteRenderer* renderer = target.spriteRenderer.Get())
        current = renderer->sprite.get();
    else if (Image* image = target.image.Get())
        current = image->sprite.get();
    if (!current) return {};
    // Keys in the map need not equal the sprite's own name, so the map is searched by pointer
    // before falling back to the name.
    for (const auto& [key, sprite] : sprites) {
        if (sprite.get() == current) return key;
    }
    return current->name;
}

// Looks in the map first and then loads the picture, storing the result under its key. A failed
// load is stored as null, so the next request returns null without another load or warning.
std::shared_ptr<Sprite> Animator::ResolveSprite(const std::string& key, const Sprite* current) {
    if (key.empty()) return nullptr;
    auto known = sprites.find(key);
    if (known != sprites.end()) return known->second;
    std::shared_ptr<Sprite> loaded =
        current ? Sprite::Load(key, current->pixelsPerUnit, current->pivot) : Sprite::Load(key);
    if (!loaded) Log::Warning("Animator sprite '", key, "' not found");
    sprites[key] = loaded;  // a missing picture is looked for once
    return loaded;
}

void Animator::WriteSprite(size_t slot, const std::string& key) {
    const SpriteTarget& target = spriteTargets[slot];
    if (SpriteRenderer* renderer = target.spriteRenderer.Get()) {
        std::shared_ptr<Sprite> sprite = ResolveSprite(key, renderer->sprite.get());
        // An empty key clears the picture on purpose, while a key that could not be resolved
        // leaves the present picture in place. Both give a null sprite, hence the test on the key.
        if (sprite || key.empty()) renderer->sprite = sprite;
    } else if (Image* image = target.image.Get()) {
        std::shared_ptr<Sprite> sprite = ResolveSprite(key, image->sprite.get());
        if (sprite || key.empty()) image->sprite = sprite;
    }
}

void Animator::Rebind() {
    if (!machine) return;
    // The loops below write through the target lists, so an animator that has not run yet, such as
    // a fresh copy, must bind first.
    if (!bound) Bind();
    for (size_t slot = 0; slot < restValues.size(); ++slot) WriteValue(slot, restValues[slot]);
    for (size_t slot = 0; slot < restSprites.size(); ++slot) WriteSprite(slot, restSprites[slot]);
    // Looks the parts up again now that the rest values are back. The captured rest pose survives
    // this, because restCaptured is already set.
    Bind();
    machine->Reset();
}

void Animator::ApplyPose() {
    // The pose starts from the live values, so whatever Evaluate leaves alone or mixes with is
    // what the rig shows now, including changes made by the game since the last frame.
    for (size_t slot = 0; slot < floatTargets.size(); ++slot) pose.values[slot] = ReadValue(slot);
    machine->Evaluate(pose);
    for (size_t slot = 0; slot < floatTargets.size(); ++slot) {
        if (pose.animated[slot]) WriteValue(slot, pose.values[slot]);
    }
    for (size_t slot = 0; slot < spriteTargets.size(); ++slot) {
        // Comparing keys first means a sprite that is already showing is not resolved and assigned
        // again.
        if (pose.spriteAnimated[slot] && pose.sprites[slot] != ReadSprite(slot))
            WriteSprite(slot, pose.sprites[slot]);
    }
}

void Animator::RaiseEvents() {
    std::vector<FiredAnimationEvent> events;
    // The events are moved to a local list because a handler may call Update on this animator,
    // which fills firedEvents again; the loop here must not see its list change.
    events.swap(firedEvents);
    Ref<Animator> self(this);
    for (const FiredAnimationEvent& event : events) {
        // A handler may disable or destroy this animator: the rest of its events are dropped.
        if (!self || !isActiveAndEnabled()) break;
        bool received = false;
        // The receivers are gathered before any is called, so a handler that adds a component does
        // not alter the list being walked.
        std::vector<Component*> receivers;
        for (const auto& component : gameObject()->AllComponents()) {
            if (!component->IsDestroyed() && component->HasMethod(event.function))
                receivers.push_back(component.get());
        }
        for (Component* receiver : receivers) {
            // SendMessage has to stand on the left of the ||. The other way round, the first
            // receiver that answers would keep the rest from being called.
            if (!receiver->IsDestroyed()) received = receiver->SendMessage(event.function) || received;
        }
        // Each function name is warned about once per animator, since a looping clip would
        // otherwise repeat the message on every pass.
        if (!received &&
            std::find(reportedEvents.begin(), reportedEvents.end(), event.function) == reportedEvents.end()) {
            reportedEvents.push_back(event.function);
            Log::Warning("Animation event '", event.function, "' has no receiver on ", gameObject()->name);
        }
    }
}

void Animator::Update(float deltaSeconds) {
    if (!machine) return;
    if (!bound) Bind();
    // Order matters: the pose is applied before the events go out, so handlers see the rig as it
    // is at this step. Events come last because a handler may destroy the animator, and nothing
    // here touches it afterwards.
    machine->Advance(deltaSeconds, firedEvents);
    ApplyPose();
    RaiseEvents();
}

void Animator::Update() {
    Update(Time::deltaTime());
}

}  // namespace ff
