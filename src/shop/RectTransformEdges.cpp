/*
 * Each setter reads the corner's current offset and writes it back with one component changed;
 * right and top are negated, so a positive value moves any edge inwards.
 */
#include "src/shop/RectTransformEdges.h"

namespace ff::RectTransformEdges {

void SetLeft(RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({value, rect->offsetMin().y});
}

void SetRight(RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMax({-value, rect->offsetMax().y});
}

void SetTop(RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMax({rect->offsetMax().x, -value});
}

void SetBottom(RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({rect->offsetMin().x, value});
}

}  // namespace ff::RectTransformEdges
