#pragma once
// Registers the effects of the gunner's death and revival (the rising soul and the revival's
// impact flash) under their PooledObjectType names.
namespace ff {

void RegisterPlayerEffectTemplates();

}  // namespace ff
