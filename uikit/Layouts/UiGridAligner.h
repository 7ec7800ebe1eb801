#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Ui/RectTransform.h"

#include <utility>
#include <vector>

namespace KestroUiKit::Layouts {

// Lays the container's children out in a grid of equal steps from its top-left corner and sizes the
// container to fit. Children keep their own size; the cell size only sets the step.
class UiGridAligner : public Engine::ComponentOf<UiGridAligner> {
public:
    enum class EMode { FixedColumns = 0, FixedRows = 1 };

    void SetMode(EMode mode) { _mode = mode; }
    void SetRowsCount(int rows) { _rowsCount = rows; }
    void SetColumnsCount(int columns) { _columnsCount = columns; }
    void SetCellSize(Engine::Vec2 size) { _cellSize = size; }
    // x between columns, y between rows.
    void SetSpace(Engine::Vec2 space) { _space = space; }
    void SetOffsets(float top, float bot, float left, float right) {
        _offsetTop = top;
        _offsetBot = bot;
        _offsetLeft = left;
        _offsetRight = right;
    }
    // Without one, the aligner's own rectangle is the container.
    void SetContainer(const Engine::RectTransform& rt) {
        _rt = Engine::ComponentRef<Engine::RectTransform>(rt);
    }
    void Ignore(Engine::ObjectHandle child) { _ignoreList.push_back(child); }

    // An unknown mode, or a fixed count below 1, is an out-of-range argument.
    void Align();

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    // Each returns (rows, columns).
    std::pair<int, int> AlignFixedColumns(Engine::RectTransform& rt);
    std::pair<int, int> AlignFixedRows(Engine::RectTransform& rt);
    // Fills perLine cells of a line (a row, else a column) before starting the next; returns the
    // number of lines started.
    int PlaceInLines(Engine::RectTransform& rt, int perLine, bool linesAreRows);
    void SetChildPos(Engine::RectTransform& childRt, int row, int column) const;
    void SetHolderSize(Engine::RectTransform& rt, int rows, int columns) const;

    EMode _mode = EMode::FixedColumns;
    int _rowsCount = 1;
    int _columnsCount = 1;
    Engine::Vec2 _cellSize;
    Engine::Vec2 _space;
    float _offsetTop = 0;
    float _offsetBot = 0;
    float _offsetLeft = 0;
    float _offsetRight = 0;
    std::vector<Engine::ObjectHandle> _ignoreList;
    Engine::ComponentRef<Engine::RectTransform> _rt;
};

} // namespace KestroUiKit::Layouts
