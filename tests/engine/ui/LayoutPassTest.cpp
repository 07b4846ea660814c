#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ff {
namespace {

using LayoutPassTest = UiFixture;

float TopOf(const RectTransform* rect) {
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    return corners[3].y;
}

RectTransform* Row(const std::string& name, Transform* parent) {
    RectTransform* row = CreateUIObject(name, parent);
    row->SetSizeDelta({100, 40});
    return row;
}

// A column 200 wide at the canvas's top-left that stacks its rows and grows with them.
RectTransform* Column(Transform* parent) {
    RectTransform* column = CreateUIObject("column", parent);
    column->SetAnchors({0, 1}, {0, 1});
    column->SetPivot({0, 1});
    column->SetSizeDelta({200, 0});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

// The pass keeps what it looked up only while nothing is added, removed, moved or copied.
TEST_F(LayoutPassTest, LaidOutAgainAfterEveryChangeOfStructure) {
    RectTransform* column = Column(canvas->transform());
    std::vector<RectTransform*> rows = {Row("a", column->transform()), Row("b", column->transform())};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(column->rect().height, 80);

    rows.push_back(Row("c", column->transform()));
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(column->rect().height, 120) << "a row added";

    Destroy(rows[0]->gameObject());
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(column->rect().height, 80) << "a row being destroyed";
    Engine::RunFrame();
    EXPECT_FLOAT_EQ(TopOf(rows[1]), 360) << "the next row moved up";

    rows[2]->transform()->SetSiblingIndex(0);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(TopOf(rows[2]), 360) << "rows reordered";
    EXPECT_FLOAT_EQ(TopOf(rows[1]), 320);

    RectTransform* moved = Row("moved", canvas->transform());
    Canvas::ForceUpdateCanvases();
    moved->transform()->SetParent(column->transform(), false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(column->rect().height, 120) << "a row moved in from elsewhere";

    RectTransform* plain = CreateUIObject("plain", canvas->transform());
    plain->SetSizeDelta({300, 300});
    RectTransform* item = Row("item", plain->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(TopOf(item), 20) << "centred before it has a group";
    auto* group = plain->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(TopOf(item), 150) << "a group added later arranges it";

    // A copy has components of its own: its rows follow it, not the original.
    GameObject* copy = Instantiate(column->gameObject(), canvas->transform());
    auto* copyRect = copy->GetComponent<RectTransform>();
    copyRect->SetAnchoredPosition({400, -100});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(copyRect->rect().height, 120);
    EXPECT_FLOAT_EQ(TopOf(copy->transform()->GetChild(0)->GetComponent<RectTransform>()), 260);
    EXPECT_FLOAT_EQ(TopOf(rows[2]), 360);
}

// Hidden branches are left alone by the pass; what shows again stands where the pass puts it.
TEST_F(LayoutPassTest, ABranchShownAgainStandsWhereThePassWouldPutIt) {
    RectTransform* panel = CreateUIObject("panel", canvas->transform());
    panel->SetSizeDelta({400, 200});
    RectTransform* badge = CreateUIObject("badge", panel->transform());
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({50, 30});
    RectTransform* coin = CreateUIObject("coin", panel->transform());
    coin->SetSizeDelta({20, 20});
    coin->gameObject()->SetActive(false);  // hidden from the start
    Canvas::ForceUpdateCanvases();

    panel->gameObject()->SetActive(false);
    panel->SetSizeDelta({600, 300});
    Canvas::ForceUpdateCanvases();
    panel->gameObject()->SetActive(true);  // no pass in between
    Vec2 corners[4];
    badge->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 300, 1e-3f);
    EXPECT_NEAR(corners[2].y, 150, 1e-3f);

    // A hidden object moved by hand keeps the move when shown, as a placed one does.
    coin->transform()->SetLocalPosition(coin->transform()->localPosition() + Vec2{30, 0});
    coin->gameObject()->SetActive(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(coin->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(coin->transform()->position().x, 30);
}

}  // namespace
}  // namespace ff
