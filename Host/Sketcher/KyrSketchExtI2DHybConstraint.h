// The sketcher's hybrid-constraint extension: a constraint feature extension (KyrMfCstPRT) that answers
// KyrI2DHybConstraint and KyrI2DHybConstraintExtends and, once added, is an equation of the sketch solver over the
// first geometry of each of its hybrid lists, valued by the extended object's KyrICst::GetCstValue(1). Hybrid
// type 2 is an angle (type 7), 4 a radius (type 13: the value of a diameter dimension is given as its radius), 10
// a length of one geometry (6) or a distance of two (2); type 1 drives nothing. Derived classes give the hybrid
// type, the geometries and the element list through the virtuals below.
#pragma once
#include "KyrI2DHybConstraint.h"
#include "KyrMfCstPRT.h"
#include "KyrSketchSolver.h"

class KyrSketchExtI2DHybConstraint : public KyrMfCstPRT, public KyrI2DHybConstraintExtends, public KyrSketchEquation {
    KyrDeclareClass;

public:
    // By default from the extended object's KyrICst: its type (7 angle -> 2, 6 length -> 10, 13 -> 4, others 1)
    // and its elements, one in each list.
    HRESULT GetHybridType(int* type) override;
    HRESULT GetHybridGeometries(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second,
                                KyrListValKyrBaseUnknown_var& third) override;
    // Reads the type and geometries and becomes an equation: S_OK; E_FAIL, nothing added, when either cannot be
    // read or the first list is empty.
    HRESULT AddConstraint() override;
    // The diagnosis (1 solved or never solved, 0 when its component did not converge).
    HRESULT Analyse(KyrRawCollint& diagnoses) override;
    // No equation any more: S_OK; S_FALSE when it was none.
    HRESULT RemoveConstraint() override;
    // An added constraint reads its geometry again and its component is solved: E_FAIL when it did not
    // converge; S_OK, nothing solved, when it was never added.
    HRESULT UpdateDYSConstraint() override;

    // KyrSketchEquation
    int EquationType() override;
    KyrBaseUnknown_var EquationElement(int index) override;
    // Added, and of a hybrid type that drives something.
    bool IsDriving() override { return _added && EquationType() != 0; }
    double TargetValue() override;
    int EquationSector() override;
    bool IsRadiusEquation() override { return true; }
    KyrUnicodeString EquationDirection() override { return KyrUnicodeString(); }
    void SetDiagnosis(int diagnosis) override { _diagnosis = diagnosis; }

    bool IsAdded() const { return _added; }

private:
    bool ReadGeometry();

    bool _added = false;
    int _hybridType = 1;
    KyrBaseUnknown_var _geometry[3];
    int _diagnosis = 1;
};
