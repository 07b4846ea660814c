#pragma once
// The description popup of a skill, opened by the shop and by the skill cards: the item popup as
// it is.
#include "src/shop/PopUpItemDescription.h"

namespace ff {

class SkillDescriptionPopup : public PopUpItemDescription {};

}  // namespace ff
