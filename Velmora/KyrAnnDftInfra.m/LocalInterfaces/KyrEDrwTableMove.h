// The 2D move and explode of drafting tables ("DrwTable"): a change of scale reaches row heights, column widths,
// the table-wide sizes and the text of every cell.
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDrwTableMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT ApplyMoveScale(double scale, bool explode) override;
};
