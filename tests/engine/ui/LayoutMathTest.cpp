/*
 * Checks the layout arithmetic as pure functions, with no engine, canvas or scene. Most cases are
 * tables: a definition and its children go in, and the resulting offsets and sizes are compared
 * one by one, with the case's name in each message. Two coordinate senses meet here: anchored
 * rectangles use y up from the parent's pivot, while group cells are offsets from the container's
 * top-left corner with y down. One test carries a cell across from the second to the first.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutMath.h"

namespace ff {
namespace {

// The tolerance of 0.001 also lets the tables write thirds as 33.333 and 66.667.
void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The result has two parts: where the pivot lies in the parent's space, and the rectangle as seen
// from that pivot. For the top-left case the anchor is (-100, 50); adding (10, -5) puts the pivot
// at (-90, 45), and a pivot of (0, 1) makes the 30 x 20 rectangle hang from y = -20 to 0.
TEST(RectAnchors, PlaceRectInItsParent) {
    const Rect parent{-100, -50, 200, 100};  // a 200 x 100 parent with its pivot at its centre
    struct Case {
        const char* name;
        // Filled in the order lower anchor, upper anchor, anchored position, size delta, pivot.
        // Where the anchors span the parent, the size delta is added to that span: 200 - 20 = 180
        // and 100 - 10 = 90.
        RectAnchoring anchoring;
        Vec2 pivotPosition;
        Rect rect;
    } cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {40, 20}, {0.5f, 0.5f}},
         {10, 5},
         {-20, -10, 40, 20}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f}},
         {0, 0},
         {-90, -45, 180, 90}},
        {"top-left corner", {{0, 1}, {0, 1}, {10, -5}, {30, 20}, {0, 1}}, {-90, 45}, {0, -20, 30, 20}},
        {"stretched across, pivot bottom-right",
         {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 30}, {1, 0}},
         {100, 0},
         {-200, 0, 200, 30}},
        {"bottom-right corner",
         {{1, 0}, {1, 0}, {-25, 25}, {50, 50}, {0.5f, 0.5f}},
         {75, -25},
         {-25, -25, 50, 50}},
    };
    for (const Case& c : cases) {
        RectPlacement placement = LayoutMath::PlaceRect(parent, c.anchoring);
        ExpectVec(placement.pivotPosition, c.pivotPosition, c.name);
        ExpectVec({placement.rect.x, placement.rect.y}, {c.rect.x, c.rect.y}, c.name);
        ExpectVec({placement.rect.width, placement.rect.height}, {c.rect.width, c.rect.height}, c.name);
    }
}

// A cell is applied one axis at a time, 0 for x and 1 for y, so both calls are needed before the
// rectangle is complete.
TEST(RectAnchors, GroupCellsBecomeTopLeftAnchoredRects) {
    LayoutCell cell;
    cell.offset = {10, 20};
    cell.size = {30, 40};
    cell.sizeSet[0] = cell.sizeSet[1] = true;
    RectAnchoring anchoring;
    LayoutMath::ApplyCell(cell, 0, anchoring);
    LayoutMath::ApplyCell(cell, 1, anchoring);
    RectPlacement placement = LayoutMath::PlaceRect({-100, -50, 200, 100}, anchoring);
    // Left edge 10 from the parent's left, top edge 20 below the parent's top.
    EXPECT_NEAR(placement.pivotPosition.x + placement.rect.x, -90, 1e-4f);
    // The parent's top is at 50 and y counts up, so a cell offset of 20 downwards puts the top
    // edge at 30.
    EXPECT_NEAR(placement.pivotPosition.y + placement.rect.y + placement.rect.height, 30, 1e-4f);
    ExpectVec(anchoring.sizeDelta, {30, 40}, "size");
}

// Makes equal children, so that differences between the cells come from the group and not from
// what it was given.
std::vector<LayoutChild> Children(int count, Vec2 current, Vec2 min = {}, Vec2 preferred = {}) {
    return std::vector<LayoutChild>(count, LayoutChild{current, min, preferred, {}});
}

TEST(LayoutGroups, LinearGroupsPlaceChildren) {
    struct Case {
        const char* name;
        LinearLayoutDef def;
        Vec2 container;
        std::vector<LayoutChild> children;
        std::vector<Vec2> offsets;
        std::vector<Vec2> sizes;
    };
    LinearLayoutDef expand;  // horizontal, sizes kept, force expand on
    LinearLayoutDef centred = expand;
    centred.childAlignment = TextAnchor::MiddleCenter;
    // The children and gaps take 3 x 50 + 2 x 5 = 160 of 300, so the first starts at 140. The left
    // padding doesn't move them, because the row is packed against the right.
    LinearLayoutDef packedRight;
    packedRight.padding.left = 10;
    packedRight.spacing = 5;
    packedRight.childAlignment = TextAnchor::UpperRight;
    packedRight.childForceExpandWidth = packedRight.childForceExpandHeight = false;
    // The group sets the widths here, so each child fills its whole slot of 100; heights stay as
    // they were.
    LinearLayoutDef controlledWidth;
    controlledWidth.childControlWidth = true;
    // The children come in at 7 x 7 and leave at their preferred 50 x 20, which shows that
    // controlled sizes ignore the current ones. The top padding makes the first offset 10.
    LinearLayoutDef column;
    column.vertical = true;
    column.padding.top = 10;
    column.childControlWidth = column.childControlHeight = true;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    // Three preferred widths need 150 and the minimums 30, but there are only 100. Each child gets
    // the same share of the way up: 70 / 120 of the 40 between 10 and 50, added to 10, is 33.333.
    LinearLayoutDef squeezed = controlledWidth;
    squeezed.childForceExpandWidth = false;
    // Expanding splits 300 into slots of 100 and leaves the 50-wide children at each slot's start.
    // Centring adds (100 - 50) / 2 = 25 across and (100 - 20) / 2 = 40 down.
    const Case cases[] = {
        {"expanded slots",
         expand,
         {300, 100},
         Children(3, {50, 20}),
         {{0, 0}, {100, 0}, {200, 0}},
         {{50, 20}, {50, 20}, {50, 20}}},
        {"expanded slots, centred",
         centred,
         {300, 100},
         Children(3, {50, 20}),
         {{25, 40}, {125, 40}, {225, 40}},
         {{50, 20}, {50, 20}, {50, 20}}},
        {"packed to the right",
         packedRight,
         {300, 100},
         Children(3, {50, 20}),
         {{140, 0}, {195, 0}, {250, 0}},
         {{50, 20}, {50, 20}, {50, 20}}},
        {"widths controlled and expanded",
         controlledWidth,
         {300, 100},
         Children(3, {50, 20}, {}, {50, 20}),
         {{0, 0}, {100, 0}, {200, 0}},
         {{100, 20}, {100, 20}, {100, 20}}},
        {"vertical, sizes controlled",
         column,
         {300, 100},
         Children(3, {7, 7}, {}, {50, 20}),
         {{0, 10}, {0, 30}, {0, 50}},
         {{50, 20}, {50, 20}, {50, 20}}},
        {"too narrow: between min and preferred",
         squeezed,
         {100, 100},
         Children(3, {50, 20}, {10, 0}, {50, 20}),
         {{0, 0}, {33.333f, 0}, {66.667f, 0}},
         {{33.333f, 20}, {33.333f, 20}, {33.333f, 20}}},
    };
    for (const Case& c : cases) {
        std::vector<LayoutCell> cells = LayoutMath::LinearLayout(c.def, c.container, c.children);
        // Stops the test on a wrong count, since the loop below indexes the expected lists by
        // cell.
        ASSERT_EQ(cells.size(), c.offsets.size()) << c.name;
        for (size_t i = 0; i < cells.size(); ++i) {
            ExpectVec(cells[i].offset, c.offsets[i], std::string(c.name) + " offset " + std::to_string(i));
            ExpectVec(cells[i].size, c.sizes[i], std::string(c.name) + " size " + std::to_string(i));
        }
    }
}

TEST(LayoutGroups, LinearGroupSizeForFitters) {
    LinearLayoutDef def;
    def.padding = {10, 10, 5, 5};
    def.spacing = 4;
    def.childForceExpandWidth = def.childForceExpandHeight = false;
    LayoutChild size = LayoutMath::LinearLayoutSize(def, Children(3, {50, 20}));
    // The gaps add 2 x 4 = 8 to the width, 178 in all. The height is one child's 20 plus 5 above
    // and below, as the children share a row.
    ExpectVec(size.preferredSize, {10 + 150 + 8 + 10, 30}, "preferred");
}

TEST(LayoutGroups, GridPlacesCellsByCornerAxisAndConstraint) {
    GridLayoutDef base;
    base.cellSize = {100, 50};
    base.spacing = {10, 10};
    base.constraint = GridConstraint::FixedColumnCount;
    base.constraintCount = 2;
    struct Case {
        const char* name;
        GridLayoutDef def;
        int children;
        std::vector<Vec2> offsets;
    };
    // The column count comes from the width: two cells and a gap take 210 of 300, and a third
    // would need 320.
    GridLayoutDef flexible = base;
    flexible.constraint = GridConstraint::Flexible;
    GridLayoutDef rightToLeft = base;
    rightToLeft.startCorner = GridCorner::UpperRight;
    // Five children in two columns need three rows, so the first column takes three cells before
    // the second begins.
    GridLayoutDef columnsFirst = base;
    columnsFirst.startAxis = GridAxis::Vertical;
    // Two by two cells measure 210 x 110, which leaves margins of 45 and 95 in the 300 x 300
    // container.
    GridLayoutDef centred = base;
    centred.childAlignment = TextAnchor::MiddleCenter;
    // The fixed row count wins over the width: the third cell starts at 220 and runs past the
    // container's edge at 300.
    GridLayoutDef oneRow = base;
    oneRow.constraint = GridConstraint::FixedRowCount;
    oneRow.constraintCount = 1;
    // The start corner only changes the order of filling. The block stays at the top, so with two
    // rows the first cell is at y = 60, not at the container's bottom.
    GridLayoutDef fromBottom = base;
    fromBottom.startCorner = GridCorner::LowerLeft;
    const Case cases[] = {
        {"two columns", base, 5, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"flexible fits two", flexible, 5, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"from the upper right", rightToLeft, 3, {{110, 0}, {0, 0}, {110, 60}}},
        {"columns first", columnsFirst, 5, {{0, 0}, {0, 60}, {0, 120}, {110, 0}, {110, 60}}},
        {"centred", centred, 4, {{45, 95}, {155, 95}, {45, 155}, {155, 155}}},
        {"one row", oneRow, 3, {{0, 0}, {110, 0}, {220, 0}}},
        {"from the lower left", fromBottom, 3, {{0, 60}, {110, 60}, {0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<LayoutCell> cells = LayoutMath::GridLayout(c.def, {300, 300}, c.children);
        ASSERT_EQ(cells.size(), c.offsets.size()) << c.name;
        for (size_t i = 0; i < cells.size(); ++i) {
            ExpectVec(cells[i].offset, c.offsets[i], std::string(c.name) + " cell " + std::to_string(i));
            ExpectVec(cells[i].size, {100, 50}, c.name);
        }
    }
    // No children must give an empty list, not an empty row.
    EXPECT_TRUE(LayoutMath::GridLayout(base, {300, 300}, 0).empty());
    GridLayoutDef zeroCount = base;
    zeroCount.constraintCount = 0;  // read as one column, never a division by zero
    // With one column the third cell is two rows down, 2 x (50 + 10) = 120.
    EXPECT_EQ(LayoutMath::GridLayout(zeroCount, {300, 300}, 3)[2].offset.y, 120);
}

}  // namespace
}  // namespace ff
