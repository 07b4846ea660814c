#pragma once
// Registers what the skills spawn that the player side draws itself: the energy shield's bubble
// and the aim-assist sparkle over the gunner.
namespace ff {

void RegisterSkillTemplates();

}  // namespace ff
