#pragma once
// Turns a skill dragged out of the skills book into its effect on the battlefield: a strike plane
// or target chooser that follows the finger, the energy shield around the player, a thunderstorm or
// aim assistance until the next shot. Skills are told apart by their catalogue name; each name has
// one row of the activation table, which names the template it spawns. A skill whose name has no
// row, or whose template the game has not registered, is not available: its slot refuses the drag,
// so no mana is spent for nothing. The activator also holds the pointer that owns skill dragging
// and cancels skill drags while the player is dead.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "src/frame/Singleton.h"
#include "src/progress/Skill.h"

namespace ff {

class SkillActivator : public Singleton<SkillActivator> {
public:
    // The shield's template key; the strikes' keys are in StrikeTemplates.
    static constexpr const char* kEnergyShield = "EnergyShield";
    static constexpr float kShieldHeight = 3.0f;     // units above the platform
    static constexpr float kAimAssistHeight = 3.0f;  // units above the gunner

    // Where a row's object appears.
    enum class Place {
        AboveLeftOfView,  // a plane: left of the view and above it
        TemplateOwn,      // where the template stands
        AbovePlatform,    // the shield, around the player
        AboveGunner,      // the aim-assist sparkle
    };
    // When a row takes the gunner's shooting away (until its plane or chooser ends).
    enum class Shooting { Unchanged, OffBeforeSpawn, OffAfterSpawn };
    struct Row {
        std::string_view name;         // the skill's catalogue name
        std::string_view templateKey;  // empty: the row spawns through the asset loader
        Place place;
        Shooting shooting;
        bool aimable;  // its object follows the finger while the skill is dragged
    };
    static const std::array<Row, 9>& Table();
    static const Row* FindRow(std::string_view name);
    // The row's template is registered, so the skill can start now. A skill that cannot is logged
    // once per name.
    static bool IsAvailable(const Skill& skill);
    // For the catalogue check at load: the name has a row.
    static bool IsKnownSkill(const std::string& name) { return FindRow(name) != nullptr; }

    bool isAimAssistOn = false;
    // The pointer that owns skill dragging, compared by identity; null when none.
    const PointerEventData* dragData = nullptr;

    void Update() override;

    // Starts the skill by its name; an unknown or unavailable skill starts nothing.
    void ActivateSkill(const Skill* skill);
    // Spawns an aimable skill's object as ActivateSkill does and returns it; null for the others.
    GameObject* ShowPreview(const Skill& skill);
    // The gunner fired: aim assistance ends and its scopes go.
    void SwitchOffAimAssist();

private:
    GameObject* Spawn(const Row& row);
    void StartThunderstorm();
    void StartAimAssist();

    Subscription stormAfterZoomOut;
};

}  // namespace ff
