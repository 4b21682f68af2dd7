// One end marker of an annotation (an arrow head or another end symbol): its position in the view, whether it can
// be reversed, its reversal, its shape and whether it ends a foreshortened line.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrDimDimensionMarkerServices.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnMarker;

class KyrIAnnMarker : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The position, two doubles (x, y).
    virtual HRESULT GetPosition(double* position) = 0;
    virtual HRESULT IsReversible(unsigned char& reversible) = 0;
    virtual HRESULT Reverse() = 0;
    virtual HRESULT GetShape(KyrDimensionSymbolShape& shape) = 0;
    virtual HRESULT SetShape(KyrDimensionSymbolShape shape) = 0;
    virtual HRESULT IsForeshortenedEnd(unsigned char& foreshortened) = 0;
};
typedef KyrSmartPtr<KyrIAnnMarker> KyrIAnnMarker_var;
