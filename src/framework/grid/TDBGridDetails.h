#pragma once
// The grid's state for detail levels (TDBGrid.h, "Detail levels"): made only for a grid with
// a detail level or a nested grid, so that other grids carry nothing of it.

#include "framework/grid/GridLevel.h"
#include "framework/grid/TDBGrid.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace velta::framework::grid {

struct TDBGrid::Details
{
    struct Nested
    {
        QVariant key;
        QPersistentModelIndex row; // invalid once its row went away or the rows were reset
        TDBGrid *grid = nullptr;   // made only while in or near the view
    };

    // As a master: the rows' detail level and its expanded rows (their keys are the level's).
    QPointer<GridLevel> level;
    std::vector<Nested> nested;
    // As a nested grid: the master grid, the level shown and the master row's key.
    QPointer<TDBGrid> master;
    QPointer<GridLevel> ownLevel;
    QVariant masterKey;
    // The top grid's focused view (null: the top grid).
    QPointer<TDBGrid> focused;
    bool layingOut = false;
    bool layoutQueued = false;
};

} // namespace velta::framework::grid
