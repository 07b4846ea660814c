#pragma once
// What the canvas's passes look up on an interface object, every frame: its layout groups, size
// fitter, the components that tell its layout sizes and its children's RectTransforms (layout),
// and a nested canvas, canvas groups, mask and graphics (drawing and pointer hits). Found once and
// looked up again only after the object's components or children changed (its componentsVersion
// and its Transform's childrenVersion), so the debris of a battle leaves the interface's alone.
// A copy starts empty: a cloned object has components of its own.
#include <cstdint>
#include <vector>

namespace ff {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutGroup;
class Mask;
class RectTransform;

struct UiLookups {
    struct Element {
        const Component* component;
        const ILayoutElement* element;
    };

    uint64_t componentsVersion = 0;  // 0 never matches: lookups that were never filled
    uint64_t childrenVersion = 0;
    std::vector<LayoutGroup*> groups;
    ContentSizeFitter* fitter = nullptr;
    std::vector<Element> elements;
    std::vector<RectTransform*> children;  // in sibling order; children without one are left out
    Canvas* canvas = nullptr;
    std::vector<CanvasGroup*> canvasGroups;
    Mask* mask = nullptr;
    std::vector<Graphic*> graphics;

    UiLookups() = default;
    UiLookups(const UiLookups&) {}
    UiLookups& operator=(const UiLookups&) {
        componentsVersion = 0;
        return *this;
    }

    // Fills the lookups for the object of `rect` when its components or children changed since.
    void Refresh(const RectTransform& rect);
};

}  // namespace ff
