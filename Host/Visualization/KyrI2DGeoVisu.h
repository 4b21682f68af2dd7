// The 2D visualisation of a drafting element: its first operation builds a new representation of the element,
// which the caller destroys (KyrRep::Destroy); null when there is nothing to show.
#pragma once
#include "KyrPickPath.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DGeoVisu;

class KyrI2DGeoVisu : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrRep* BuildRep() = 0;
};
typedef KyrSmartPtr<KyrI2DGeoVisu> KyrI2DGeoVisu_var;
