// A dimensional data set ("AnnDimensionalDataSet") seen by the solver as a hybrid 2D constraint: the sketcher's
// hybrid-constraint extension with the data set's type code (from its owning dimension's kind) and geometry (the
// referenced elements of its items). Every other operation is the base's, but the element list, which it does not
// give.
#pragma once
#include "KyrSketchExtI2DHybConstraint.h"

class KyrEDimDataSetCstforQsl : public KyrSketchExtI2DHybConstraint {
    KyrDeclareClass;

public:
    // 2 angle, else 10 length, else 4 diameter or radius, else 1; E_UNEXPECTED for a null output or without
    // owning dimension.
    HRESULT GetHybridType(int* type) override;
    // The geometry of the referenced elements of items 1 to 3, up to the first missing one; E_UNEXPECTED without
    // items or for an element placed in no context.
    HRESULT GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                KyrListValKyrBaseUnknown_var& third) override;
    // Reports "Not Implemented" and answers an empty list.
    KyrListValKyrBaseUnknown_var ListElements() override;
};
