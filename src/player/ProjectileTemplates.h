#pragma once
// Registers the templates the gunner's shots spawn (projectiles, muzzle sparks and the effects of
// death and revival) under their PooledObjectType names.
namespace ff {

void RegisterProjectileTemplates();

}  // namespace ff
