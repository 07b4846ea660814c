#pragma once
// Rows and columns: children side by side (horizontal) or stacked from the top (vertical), with
// spacing between them; optionally sized by the group and stretched over the leftover space.
#include "engine/ui/LayoutGroup.h"

namespace ff {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    LayoutChild GetLayoutSizes() const override;

protected:
    virtual bool IsVertical() const = 0;

private:
    LinearLayoutDef Def() const;
    void Arrange(int axis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

}  // namespace ff
