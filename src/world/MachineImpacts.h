#pragma once
// How the shots and the damage kit reach the powered machines: a collider tagged "Generator"
// belongs to a shield generator, which is disabled, or to a power generator, which breaks; a body
// tagged "Fan" or a collider tagged "Turret" is shot apart whole.
namespace ff {

class MachineImpacts {
public:
    // Sets the damage kit's machine hooks once; they hold no machine, so they may outlive them.
    static void Install();
};

}  // namespace ff
