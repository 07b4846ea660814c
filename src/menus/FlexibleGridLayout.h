#pragma once
// A grid whose cells fill its rectangle: with a fixed column (row) count the cells share the width
// (height) and keep childAspectRation (width over height); a flexible grid shares both axes among
// fixedColumns x fixedRows. A zero aspect keeps the cell size it was given. With
// deactivateOnceSet the first complete layout is kept: the grid (and a size fitter on its object)
// switch themselves off after it.
#include "engine/ui/GridLayoutGroup.h"

namespace ff {

class FlexibleGridLayout : public GridLayoutGroup {
public:
    bool deactivateOnceSet = false;
    float childAspectRation = 1.0f;
    int fixedRows = 1;     // flexible grids; at least 1
    int fixedColumns = 1;  // flexible grids; at least 1

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitCells();
    void PassDone(bool& pass);

    bool horizontalDone = false;
    bool verticalDone = false;
};

}  // namespace ff
