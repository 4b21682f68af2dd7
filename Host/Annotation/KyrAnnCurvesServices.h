// Services of the annotation modeler on 2D curves.
#pragma once
#include <vector>

#include "IDMCurve2D.h"
#include "KyrMathVector2D.h"

class KyrAnnCurvesServices {
public:
    // Moves the curve by the vector. The stand-in's curves keep the geometry they were made with: the
    // translation is recorded for the session (Translations) and answered S_OK; E_INVALIDARG for a null curve.
    static HRESULT PCurveTranslate(IDMCurve2D* curve, const KyrMathVector2D& vector);

    struct Translation {
        KyrBaseUnknown* curve;  // the curve's implementation, for comparison only
        KyrMathVector2D vector;
    };
    // The translations made in this session, in order.
    static const std::vector<Translation>& Translations();
};
