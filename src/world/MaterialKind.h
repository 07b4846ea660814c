#pragma once
// What a breakable object is made of. MaterialDef::Of gives everything that differs by material.
namespace ff {

enum class MaterialKind {
    Plain,  // breaks into its pieces with no material rules: vehicle parts, cannons, props
    Wood,
    Stone,
    Metal,
    Shield,
};

}  // namespace ff
