#pragma once
// One edge of a rectangle set as an offset from its anchors; the other component of that
// corner's offset is kept. The shop's slides move a panel by setting two opposite edges.
#include "engine/ui/RectTransform.h"

namespace ff::RectTransformEdges {

void SetLeft(RectTransform* rect, float value);    // lower-left offset's x
void SetRight(RectTransform* rect, float value);   // upper-right offset's x := -value
void SetTop(RectTransform* rect, float value);     // upper-right offset's y := -value
void SetBottom(RectTransform* rect, float value);  // lower-left offset's y

}  // namespace ff::RectTransformEdges
