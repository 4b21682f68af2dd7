// Display services of drafting annotations.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrTypes.h"

class KyrDftAnnotationToolBox {
public:
    // The scales in x and y and the angle at which the annotation is shown: those of its view (the view's scale
    // in both directions and its axis angle, unless the session gave the view other scales). E_FAIL, the outputs
    // untouched, when the annotation is in no view.
    static HRESULT GetViewScaleForAnnotVisu(KyrBaseUnknown* annotation, double& scaleX, double& scaleY,
                                            double& angle);
    // Stand-in: the view shows its annotations at these scales from now on in the session.
    static void SetViewScalesForAnnotVisu(KyrBaseUnknown* view, double scaleX, double scaleY);
};
