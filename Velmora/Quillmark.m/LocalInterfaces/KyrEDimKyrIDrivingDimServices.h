// A drafting dimension as a driving dimension: whether it may drive the 2D geometry it measures, the geometry it
// drives, the value it imposes and the factor to its constraint's value, and the writing of a new value. The
// extension keeps no data; the one process-wide setting is the switch "DYS_DIAG_MODE_NOT_SOLVED".
#pragma once
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwDimDimension.h"

class KyrI2DConstraintAnalysis;

class KyrEDimKyrIDrivingDimServices : public KyrIDrivingDimServices {
    KyrDeclareClass;

public:
    // 1 or 0, the first failing step deciding (see the source for the steps).
    int CanDrive() override;
    // The value component's value, doubled for a symmetric half dimension (types 8, 10, 12); 0.0 on failure.
    double GetDrivingValue() override;
    // Value x factor written as the value 1 of the dimension's own constraint-geometry handler; S_OK, or
    // E_UNEXPECTED (nothing written) without dimension or handler.
    HRESULT SetDrivingValue(double value) override;
    // 0.5 for a diameter driven by a constraint of type 13, 2.0 for a half dimension (types 7, 8, 24) driven by
    // one of type 2 or 6, else 1.0.
    double GetValueFactor(KyrIAnnDimConstraintGeomHandler_var& handler) override;
    // The handler's elements 1 to 3; for a distance constraint (type 2) a point at an end of a curve is replaced
    // by the curve's end point, and an axis line of the view, for a distance along an axis, by the sketch's own
    // direction line (S_FALSE then).
    HRESULT GetDrivenElements(KyrIAnnDimConstraintGeomHandler_var& handler, KyrBaseUnknown_var& first,
                              KyrBaseUnknown_var& second, KyrBaseUnknown_var& third) override;

    // Whether one element counts as fixed for the view's constraint analysis (which may be null).
    static bool IsGeometryFixed(KyrI2DConstraintAnalysis* analysis, KyrBaseUnknown* element);

private:
    HRESULT CanDriveSketchGeometry(KyrIDrwDimDimension* dimension, KyrIAnnDimConstraintGeomHandler* handler,
                                   KyrBaseUnknown* first, KyrBaseUnknown* second, KyrBaseUnknown* third);
    HRESULT CanDriveConnectedGeometry(KyrIDrwDimDimension* dimension, KyrIAnnDimConstraintGeomHandler* handler,
                                      KyrBaseUnknown* first, KyrBaseUnknown* second);
};
