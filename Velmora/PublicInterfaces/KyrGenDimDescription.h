// The 2D description of a dimension generated out of 3D data (a dimensional constraint of the model or a
// knowledge parameter) in a drafting view: its mode (the drafting dimension type), its seven points in view
// coordinates, its value, and a status telling whether the view shows it in its true value (2), shows it but
// not truly (1), or cannot show it (0).
#pragma once
#include "KyrAnnDescription.h"
#include "KyrDimMath.h"
#include "KyrDrwDimType.h"
#include "KyrIDimRepresentation.h"
#include "KyrISpecObject.h"
#include "KyrMathTransformation.h"

enum KyrDrwDimStatus : int;

class KyrGenDimDescription : public KyrAnnDescription {
public:
    KyrGenDimDescription();
    // Copies the base description and the status; the rest takes its start values.
    KyrGenDimDescription(const KyrGenDimDescription& other);
    KyrGenDimDescription(KyrDimMath* math, KyrBaseUnknown_var view, KyrISpecObject_var spec, int* typeCode,
                         KyrMathTransformation* transformation);
    KyrGenDimDescription(KyrBaseUnknown_var source, KyrBaseUnknown_var view);
    // An explicit description: mode fixed to the type, the value, P1 to P7 from the seven (x, y) arrays; nothing
    // is computed.
    KyrGenDimDescription(KyrBaseUnknown_var, KyrBaseUnknown_var, KyrDrwDimType type, double value, double* p1,
                         double* p2, double* p3, double* p4, double* p5, double* p6, double* p7,
                         KyrMathTransformation* transformation);
    KyrGenDimDescription(KyrIDimRepresentation_var representation, int index, KyrDrwDimType type,
                         KyrBaseUnknown_var view, KyrMathTransformation* transformation, int* typeCode);
    KyrGenDimDescription& operator=(const KyrGenDimDescription& other);
    ~KyrGenDimDescription();

    // Computes mode and points from the dimension math in the view.
    void ComputePoints(KyrDimMath* math, KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrISpecObject_var spec);
    KyrDrwDimStatus GetStatus() const;
    // The measure normal in the view's 3D space.
    KyrMathVector GetMeasureNormal() const { return KyrMathVector(_normal[0], _normal[1], _normal[2]); }

private:
    int Init(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrDimMath* math, KyrISpecObject_var spec);
    void ComputeStatus(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrMathPoint2D* = nullptr, double = 0.0);
    void ProjectPoints(KyrMathPoint points[5], KyrMathVector& normal) const;
    void Compute(KyrBaseUnknown_var source, KyrBaseUnknown_var view, KyrDimMath* math, KyrISpecObject_var spec);

    double _normal[3] = {1.0, 0.0, 0.0};
    int _status = 0;
    double _tolerance;
    int _valid = 1;
    int _modeFixed = 0;
    KyrMathTransformation* _transformation = nullptr;
    int* _typeCode = nullptr;
};
