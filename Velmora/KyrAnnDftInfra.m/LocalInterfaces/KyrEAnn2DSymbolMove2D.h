// The 2D move and explode of annotation symbols: a symbol keeps its size when the move scales ("DrwAnnSymbol").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEAnn2DSymbolMove2D : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT ApplyMoveScale(double scale, bool explode) override;
};
