/*
 * Hands the text to LocalizationText on each enable and, when resizeNextFrame is set, puts off
 * freezing its size through DelayedActions.
 */
#include "src/frame/TextTranslation.h"

#include "src/frame/DelayedActions.h"
#include "src/frame/LocalizationText.h"

namespace ff {

void TextTranslation::Awake() {
    if (!text) text = GetComponent<Text>();
}

void TextTranslation::OnEnable() {
    if (!text) return;
    // resizeNextFrame wins over disableAutoSize, so the size is frozen later instead of now.
    const bool autoSizeNow = resizeNextFrame ? false : disableAutoSize;
    LocalizationText::SetLocalizedText(TextID, text->text, text.Get(), autoSizeNow, isFontBlack, "");
    if (!resizeNextFrame) return;
    Ref<Text> target = text;
    DelayedActions::InvokeNextFrame(this, [target] { LocalizationText::FreezeAutoSize(target.Get()); });
}

}  // namespace ff
