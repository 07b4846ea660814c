#pragma once
// The description popup of a body armour or helmet: the item popup as it is.
#include "src/shop/PopUpItemDescription.h"

namespace ff {

class ArmorDescriptionPopup : public PopUpItemDescription {};

}  // namespace ff
