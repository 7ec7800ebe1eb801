/*
 * Checks the horizontal, vertical and grid aligners by building a small container, running Align
 * once per set-up and comparing anchored positions, anchors and the container's size. Expected
 * positions are those of the children's pivots, measured from the anchor the mode sets, so x is
 * negative from the right edge and y is negative from the top. The numbers are chosen to be exact
 * in floating point, which is why whole vectors are compared with plain equality.
 */
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Layouts/UiGridAligner.h"
#include "uikit/Layouts/UiHorizontalAligner.h"
#include "uikit/Layouts/UiVerticalAligner.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Engine::RectTransform;
using Engine::Vec2;
using KestroUiKit::Layouts::UiGridAligner;
using KestroUiKit::Layouts::UiHorizontalAligner;
using KestroUiKit::Layouts::UiVerticalAligner;

// The pivot defaults to the centre, so unless a test sets it, an expected position is an edge plus
// half the child's size.
struct Child {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
};

// A container of a given size with children laid out by one aligner on the container's object.
struct Layout {
    Engine::Scene scene;
    Engine::ObjectHandle container = scene.Create("container");
    RectTransform& rt = scene.Get(container)->AddComponent<RectTransform>();
    std::vector<RectTransform*> children;

    Layout(Vec2 size, std::initializer_list<Child> kids) {
        rt.SetSizeDelta(size);
        for (const Child& k : kids) {
            auto& c = scene.Get(scene.Create("child", container))->AddComponent<RectTransform>();
            c.SetSizeDelta(k.size);
            c.SetPivot(k.pivot);
            // A marker value: a child that the aligner skips, or an axis it must not touch, still
            // reads -999 afterwards.
            c.SetAnchoredPosition({-999, -999});
            children.push_back(&c);
        }
    }
    // Adds the aligner to the container's own object, so it finds its rectangle there without
    // SetContainer. The call adds a component, so use it once per layout.
    template <class A> A& Aligner() { return scene.Get(container)->AddComponent<A>(); }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (auto* c : children)
            xs.push_back(c->AnchoredPosition().x);
        return xs;
    }
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (auto* c : children)
            ys.push_back(c->AnchoredPosition().y);
        return ys;
    }
};

using M = UiHorizontalAligner::EMode;

// Left starts at 5 + 50 = 55, then 5 + 100 + 10 + 25 = 140. Middle leaves (300 - 172) / 2 = 64
// before the block, so the first centre is 64 + 50 = 114; adding the left offset again would give
// 119. Right mirrors this from the right offset: -(7 + 50) = -57. Fill ignores the space and puts
// the last child's right edge at 300 - 7 = 293, centre 268.
TEST(UiHorizontalAlignerTest, RowsByMode) {
    struct Case {
        const char* name;
        M mode;
        std::vector<float> xs;
        float anchor;
    };
    // Children 100 and 50 wide, space 10, offsets 5 and 7, container 300: content 172.
    const Case cases[] = {
        {"left", M::Left, {55, 140}, 0},
        {"middle: the block with its offsets is centred, no lead offset again", M::Middle, {114, 199}, 0},
        {"right: first child rightmost", M::Right, {-57, -142}, 1},
        {"fill: from the left offset to the right offset", M::Fill, {55, 268}, 0},
        {"resize", M::Resize, {55, 140}, 0},
    };
    for (const Case& c : cases) {
        // A fresh layout per case keeps the anchors and the size set by one mode out of the next.
        Layout l({300, 40}, {{{100, 20}}, {{50, 20}}});
        auto& a = l.Aligner<UiHorizontalAligner>();
        a.SetMode(c.mode);
        a.SetSpace(10);
        a.SetOffsets(5, 7);
        a.Align();
        EXPECT_EQ(l.Xs(), c.xs) << c.name;
        EXPECT_EQ(l.children[0]->AnchorMin().x, c.anchor) << c.name;
        EXPECT_EQ(l.children[0]->AnchorMax().x, c.anchor) << c.name;
        EXPECT_EQ(l.children[0]->AnchorMin().y, 0.5f) << c.name << ": the other axis is kept";
        EXPECT_EQ(l.children[0]->AnchoredPosition().y, -999) << c.name;
        // Resize alone changes the container, and only along the row: 172 wide, still 40 high.
        EXPECT_EQ(l.rt.SizeDelta(), (c.mode == M::Resize ? Vec2{172, 40} : Vec2{300, 40})) << c.name;
    }
}

// Children of any pivot end up flush: left edges from the left, right edges from the right.
TEST(UiHorizontalAlignerTest, PivotsDoNotShiftTheRow) {
    for (float pivot : {0.f, 0.5f, 1.f}) {
        Layout l({300, 40}, {{{100, 20}, {pivot, 0.5f}}, {{50, 20}, {pivot, 0.5f}}});
        auto& a = l.Aligner<UiHorizontalAligner>();
        a.SetSpace(10);
        a.Align();
        EXPECT_EQ(l.Xs(), (std::vector<float>{pivot * 100, 110 + pivot * 50})) << pivot;
        // The same aligner runs again on children already placed, so the switch must replace their
        // anchors as well as their positions.
        a.SetMode(M::Right);
        a.Align();
        // Right edges at 0 and -110 from the container's right edge.
        EXPECT_EQ(l.Xs(), (std::vector<float>{-(1 - pivot) * 100, -110 - (1 - pivot) * 50})) << pivot;
    }
}

TEST(UiHorizontalAlignerTest, InactiveAndIgnoredChildrenStayAndDoNotCount) {
    Layout l({300, 40}, {{{100, 20}}, {{30, 20}}, {{40, 20}}, {{50, 20}}});
    l.children[1]->Object().SetActive(false);
    auto& a = l.Aligner<UiHorizontalAligner>();
    a.Ignore(l.children[2]->Handle());
    a.SetMode(M::Resize);
    a.Align();
    // Only the 100 and 50 wide children count: centres at 50 and 100 + 25 = 125, width 150. The
    // other two keep their old position and leave no gap.
    EXPECT_EQ(l.Xs(), (std::vector<float>{50, -999, -999, 125}));
    EXPECT_EQ(l.rt.SizeDelta().x, 150);
}

TEST(UiHorizontalAlignerTest, EmptyAndSingleChildEdges) {
    Layout empty({300, 40}, {});
    auto& a = empty.Aligner<UiHorizontalAligner>();
    a.SetOffsets(5, 7);
    a.SetMode(M::Resize);
    a.Align();
    EXPECT_EQ(empty.rt.SizeDelta().x, 12) << "no child: the offsets alone";

    Layout one({300, 40}, {{{100, 20}}});
    auto& b = one.Aligner<UiHorizontalAligner>();
    b.SetOffsets(5, 7);
    b.SetSpace(10);
    // Fill spreads the free width over the gaps between children; a single child has no gap, so it
    // must not lead to a division by zero.
    b.SetMode(M::Fill);
    b.Align();
    EXPECT_EQ(one.Xs(), std::vector<float>{55}) << "fill with one child: at the left offset";
}

TEST(UiHorizontalAlignerTest, ContainerCanBeAnotherRect) {
    Layout l({300, 40}, {{{100, 20}}});
    Engine::ObjectHandle other = l.scene.Create("aligner");
    auto& a = l.scene.Get(other)->AddComponent<UiHorizontalAligner>();
    // The aligner's own object has no rectangle, so the children come from the container given
    // here.
    a.SetContainer(l.rt);
    a.Align();
    EXPECT_EQ(l.Xs(), std::vector<float>{50});
    // No rectangle anywhere is a set-up mistake.
    auto& lost = l.scene.Get(l.scene.Create("bare"))->AddComponent<UiHorizontalAligner>();
    EXPECT_THROW(lost.Align(), std::logic_error);
}

using V = UiVerticalAligner::EMode;

// The row's arithmetic turned downwards: top gives -(5 + 50) = -55 and -(5 + 100 + 10 + 25) =
// -140. Bot anchors to the lower edge and counts up from the bottom offset, 7 + 50 = 57, so the
// order on screen is reversed.
TEST(UiVerticalAlignerTest, ColumnsByMode) {
    struct Case {
        const char* name;
        V mode;
        std::vector<float> ys;
        float anchor;
    };
    // Children 100 and 50 high, space 10, offsets top 5 and bottom 7, container 300: content 172.
    const Case cases[] = {
        {"top", V::Top, {-55, -140}, 1},
        {"middle: no top offset again", V::Middle, {-114, -199}, 1},
        {"bot: first child lowest", V::Bot, {57, 142}, 0},
        {"fill", V::Fill, {-55, -268}, 1},
        {"resize", V::Resize, {-55, -140}, 1},
    };
    for (const Case& c : cases) {
        Layout l({40, 300}, {{{20, 100}}, {{20, 50}}});
        auto& a = l.Aligner<UiVerticalAligner>();
        a.SetMode(c.mode);
        a.SetSpace(10);
        a.SetOffsets(5, 7);
        a.Align();
        EXPECT_EQ(l.Ys(), c.ys) << c.name;
        EXPECT_EQ(l.children[1]->AnchorMin().y, c.anchor) << c.name;
        EXPECT_EQ(l.rt.SizeDelta(), (c.mode == V::Resize ? Vec2{40, 172} : Vec2{40, 300})) << c.name;
    }
}

TEST(UiVerticalAlignerTest, TopUsesThePivotFromAbove) {
    Layout l({40, 300}, {{{20, 100}, {0.5f, 0}}, {{20, 50}, {0.5f, 1}}});
    auto& a = l.Aligner<UiVerticalAligner>();
    a.SetMode(V::Resize);
    a.Align();
    // The first child's pivot is its lower edge, 100 below the top; the second's is its upper
    // edge, which starts at that same point. So both read -100.
    EXPECT_EQ(l.Ys(), (std::vector<float>{-100, -100}));
    EXPECT_EQ(l.rt.SizeDelta().y, 150);
}

using G = UiGridAligner::EMode;

// Seven children in three columns need three rows. The offsets are top, bottom, left, right.
TEST(UiGridAlignerTest, FixedColumnsFillRowsInReadingOrder) {
    Layout l({1, 1}, {{{10, 10}}, {{10, 10}}, {{10, 10}}, {{10, 10}}, {{10, 10}}, {{10, 10}}, {{10, 10}}});
    auto& g = l.Aligner<UiGridAligner>();
    g.SetColumnsCount(3);
    g.SetCellSize({20, 30});
    g.SetSpace({2, 4});
    g.SetOffsets(1, 2, 3, 4);
    g.Align();
    // x = 5 + 3 + 22 * column, y = -(5 + 1 + 34 * row).
    EXPECT_EQ(l.Xs(), (std::vector<float>{8, 30, 52, 8, 30, 52, 8}));
    // The 5 is half a child's size, not half a cell's: children sit in the top left corner of
    // their cell and are not centred in it.
    EXPECT_EQ(l.Ys(), (std::vector<float>{-6, -6, -6, -40, -40, -40, -74}));
    EXPECT_EQ(l.children[0]->AnchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(l.rt.SizeDelta(), (Vec2{3 + 4 + 60 + 4, 1 + 2 + 90 + 8}));
}

TEST(UiGridAlignerTest, FixedRowsFillColumnsTopToBottom) {
    Layout l({1, 1}, {{{10, 10}}, {{10, 10}}, {{10, 10}}});
    auto& g = l.Aligner<UiGridAligner>();
    g.SetMode(G::FixedRows);
    g.SetRowsCount(2);
    g.SetCellSize({20, 30});
    g.Align();
    // With two rows the third child opens a second column, at 20 + 5 = 25, back at the top.
    EXPECT_EQ(l.Xs(), (std::vector<float>{5, 5, 25}));
    EXPECT_EQ(l.Ys(), (std::vector<float>{-5, -35, -5}));
    EXPECT_EQ(l.rt.SizeDelta(), (Vec2{40, 60}));
}

TEST(UiGridAlignerTest, EmptyGridIsSizedToItsOffsetsAndBadSetUpThrows) {
    Layout l({1, 1}, {});
    auto& g = l.Aligner<UiGridAligner>();
    g.SetColumnsCount(3);
    g.SetCellSize({20, 30});
    g.SetOffsets(1, 2, 3, 4);
    g.Align();
    // The fixed count sets its axis even with no child: 3 + 4 + 3 * 20 = 67 wide, but only the
    // offsets 1 + 2 = 3 high.
    EXPECT_EQ(l.rt.SizeDelta(), (Vec2{7 + 60 + 0, 3})) << "no rows, the fixed columns stay";
    g.SetMode(G::FixedRows);
    g.SetRowsCount(2);
    g.Align();
    EXPECT_EQ(l.rt.SizeDelta(), (Vec2{7, 3 + 60}));
    g.SetRowsCount(0);
    // The count is checked even though there is no child to place.
    EXPECT_THROW(g.Align(), std::out_of_range);
    g.SetMode(static_cast<G>(7));
    EXPECT_THROW(g.Align(), std::out_of_range);
}

} // namespace
