#pragma once
// What the canvas's layout pass looks up on an interface object (its layout groups, its size
// fitter, the components that tell its layout sizes, its children's RectTransforms), found once
// and looked up again only after the scene's structure changed (ObjectRegistry::StructureVersion).
// A copy starts empty: a cloned object has components of its own.
#include <cstdint>
#include <vector>

namespace ff {

class Component;
class ContentSizeFitter;
class ILayoutElement;
class LayoutGroup;
class RectTransform;

struct LayoutLookups {
    struct Element {
        const Component* component;
        const ILayoutElement* element;
    };

    uint64_t version = 0;
    std::vector<LayoutGroup*> groups;
    ContentSizeFitter* fitter = nullptr;
    std::vector<Element> elements;
    std::vector<RectTransform*> children;  // in sibling order; children without one are left out

    LayoutLookups() = default;
    LayoutLookups(const LayoutLookups&) {}
    LayoutLookups& operator=(const LayoutLookups&) {
        version = 0;
        return *this;
    }

    // Fills the lookups for the object of `rect` when the scene changed since they were filled.
    void Refresh(const RectTransform& rect);
};

}  // namespace ff
