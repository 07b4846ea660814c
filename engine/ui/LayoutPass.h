#pragma once
// The canvas's layout pass over a branch of interface objects: the layout groups of an object
// arrange its children, then each child is fitted, placed in its parent's rectangle and laid out
// in turn. A hidden branch that was placed once is skipped until it shows again (RectTransform
// catches up then).
namespace ff {

class RectTransform;

class LayoutPass {
public:
    static void Branch(RectTransform& node);
    // The pass's step for one object alone: fitted, placed in its parent's rectangle, its children
    // arranged by its layout groups. Nothing for an object no pass has placed yet.
    static void CatchUp(RectTransform& rect);
};

}  // namespace ff
