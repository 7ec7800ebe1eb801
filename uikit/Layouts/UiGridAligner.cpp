/*
 * Places the children that take part at equal steps from the container's top-left corner, then
 * sizes the container from the resulting row and column counts. Both modes share one placing pass
 * and differ only in which of the two counts is fixed and which is counted. Placing has to come
 * first, since the number of lines is known only after the walk over the children.
 */
#include "uikit/Layouts/UiGridAligner.h"

#include "uikit/Layouts/LayoutChildren.h"

#include <algorithm>
#include <stdexcept>

namespace KestroUiKit::Layouts {
namespace {

// Rounds up so that a partly filled line counts as a whole one: 7 children at 3 per line give (7 +
// 2) / 3 = 3.
int CeilDiv(int count, int per) {
    return count == 0 ? 0 : (count + per - 1) / per;
}

} // namespace

void UiGridAligner::Align() {
    Engine::RectTransform& rt = Detail::Container(_rt, *this);
    std::pair<int, int> size;
    switch (_mode) {
    case EMode::FixedColumns:
        // A count of 0 would divide by zero; it is a set-up mistake like an unknown mode.
        if (_columnsCount < 1) throw std::out_of_range("columns count must be at least 1");
        size = AlignFixedColumns(rt);
        break;
    case EMode::FixedRows:
        if (_rowsCount < 1) throw std::out_of_range("rows count must be at least 1");
        size = AlignFixedRows(rt);
        break;
    default:
        throw std::out_of_range("mode");
    }
    SetHolderSize(rt, size.first, size.second);
}

// The column count is reported as set, even when there are fewer children: 2 children in 4 columns
// give (1, 4), and the container keeps the width of 4 cells.
std::pair<int, int> UiGridAligner::AlignFixedColumns(Engine::RectTransform& rt) {
    return {PlaceInLines(rt, _columnsCount, true), _columnsCount};
}

std::pair<int, int> UiGridAligner::AlignFixedRows(Engine::RectTransform& rt) {
    return {_rowsCount, PlaceInLines(rt, _rowsCount, false)};
}

int UiGridAligner::PlaceInLines(Engine::RectTransform& rt, int perLine, bool linesAreRows) {
    int line = 0;
    int inLine = 0;
    int count = 0;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        if (linesAreRows)
            SetChildPos(child, line, inLine);
        else
            SetChildPos(child, inLine, line);
        ++count;
        if (inLine + 1 == perLine) {
            ++line;
            inLine = 0;
        } else {
            ++inLine;
        }
    });
    return CeilDiv(count, perLine);
}

void UiGridAligner::SetChildPos(Engine::RectTransform& childRt, int row, int column) const {
    childRt.SetAnchors({0, 1}, {0, 1});
    const Engine::Vec2 size = childRt.Size();
    const Engine::Vec2 pivot = childRt.Pivot();
    // The pivot term puts the child's left edge, not its pivot, on the step. With width 40, pivot
    // 0.5, left offset 10, cell 50, space 5 and column 2, x is 20 + 10 + 110 = 140, so the left
    // edge is at 120.
    const float x = pivot.x * size.x + _offsetLeft + (_cellSize.x + _space.x) * static_cast<float>(column);
    const float y =
        -(size.y * (1 - pivot.y) + _offsetTop + (_cellSize.y + _space.y) * static_cast<float>(row));
    childRt.SetAnchoredPosition({x, y});
}

void UiGridAligner::SetHolderSize(Engine::RectTransform& rt, int rows, int columns) const {
    // Gaps lie only between columns, and the max keeps an empty grid from subtracting one. Three
    // columns of 50 with space 5 and side offsets of 10 give 20 + 150 + 10 = 180.
    const float width = _offsetLeft + _offsetRight + _cellSize.x * static_cast<float>(columns) +
                        _space.x * static_cast<float>(std::max(0, columns - 1));
    const float height = _offsetTop + _offsetBot + _cellSize.y * static_cast<float>(rows) +
                         _space.y * static_cast<float>(std::max(0, rows - 1));
    rt.SetSizeDelta({width, height});
}

void UiGridAligner::Remap(const Engine::ObjectRemap& remap) {
    Detail::RemapAll(_rt, _ignoreList, remap);
}

} // namespace KestroUiKit::Layouts
