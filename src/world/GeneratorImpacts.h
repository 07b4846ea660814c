#pragma once
// How the shots and the damage kit reach the generators: a collider tagged "Generator" belongs to
// a shield generator, which is disabled, or to a power generator, which breaks.
namespace ff {

class GeneratorImpacts {
public:
    // Sets the damage kit's generator hook once; it holds no generator, so it may outlive them.
    static void Install();
};

}  // namespace ff
