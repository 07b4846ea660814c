#pragma once
// Translates the fixed interface text on its object each time it is enabled. Its authored content
// is the default text, kept when the id is missing.
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ff {

class TextTranslation : public Component {
public:
    std::string TextID;
    Ref<Text> text;                // the text on this object when empty
    bool isFontBlack = false;      // use the family's black material
    bool disableAutoSize = true;   // fit the text once and keep that size
    bool resizeNextFrame = false;  // fit it at the end of the frame instead

    TextTranslation() = default;
    // A text that keeps fitting its rectangle by itself.
    explicit TextTranslation(std::string id) : TextID(std::move(id)), disableAutoSize(false) {}

    void Awake() override;
    void OnEnable() override;
};

}  // namespace ff
