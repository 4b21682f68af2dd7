// The 2D visualisation of legacy annotations, drawn from their legacy text element:
// - KyrDrwRoughnesVisu on "DrwRough": the roughness symbol's representation (Kyr2DRoughSymbolRep);
// - KyrDrwTextVisu on "DrwSimpleText", "DrwGDT" and "DrwTextBroken": the legacy element's representation, placed
//   in 3D by the view's 2D-to-3D matrix;
// - KyrDrwAnnDittoVisu on "DrwDatumTarget", "DrwDatumFeature" and "DrwCoordDimension": the same, and the same
//   inside a ditto.
// An annotation without legacy element, a deactivated one or one whose element is no legacy text shows the
// empty bag.
#pragma once
#include "KyrI2DGeoVisu.h"

class Kyr3x3Matrix;

class KyrDrwRoughnesVisu : public KyrI2DGeoVisu {
    KyrDeclareClass;

  public:
    KyrRep* BuildRep() override;
};

class KyrDrwTextVisu : public KyrI2DGeoVisu {
    KyrDeclareClass;

  public:
    // The representation of the annotation's legacy text: its element drawn with the view's 2D-to-3D matrix and
    // the ditto matrix and parameter given (none and -1 outside a ditto). The extension is the one asked whether
    // the annotation is deactivated and the one the representation names.
    static KyrRep* BuildLgcTextRep(KyrBaseUnknown* visu, KyrBaseUnknown* annotation, Kyr3x3Matrix* ditto,
                                   int dittoParameter);
    KyrRep* BuildRep() override;
};

class KyrDrwAnnDittoVisu : public KyrDrwTextVisu {
    KyrDeclareClass;
};
