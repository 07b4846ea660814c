#pragma once
// What hit an enemy; each enemy kind decides what the kind changes.
namespace ff {

enum class DamageKind { Regular = 0, Barrel = 1, Nuke = 2, NoPlayerDmg = 3, CannonBall = 4, Grenade = 5 };

}  // namespace ff
