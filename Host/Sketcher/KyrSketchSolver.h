// The sketch solver of the stand-in: driving constraints (KyrMfCst in the "Constrained" mode) are equations over
// the free unknowns of the 2D geometry they touch (KyrDMElement2D not fixed). Constraints that changed since the
// last solve are remembered by the session they changed in; a solve takes each connected component of them
// (constraints sharing a free element) alone, by Newton steps of minimum norm. A component that does not converge
// is put back and its constraints read diagnosis 0. Measured constraints are no equations; they measure the same
// quantities.
#pragma once
#include <vector>

#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// What the solver asks of one equation: a constraint feature (KyrMfCst) or a hybrid constraint handed to the solver
// (KyrSketchExtI2DHybConstraint). One going away leaves the solver.
class KyrSketchEquation {
public:
    virtual ~KyrSketchEquation();
    // 2 distance, 6 length, 7 angle, 13 radius or diameter; any other is measured as nothing.
    virtual int EquationType() = 0;
    // The element 1 to 3, null when none.
    virtual KyrBaseUnknown_var EquationElement(int index) = 0;
    // Whether the equation drives its geometry now.
    virtual bool IsDriving() = 0;
    // The value it drives to, in millimetres or degrees.
    virtual double TargetValue() = 0;
    virtual int EquationSector() = 0;
    // Whether a type 13 is a radius (else a diameter).
    virtual bool IsRadiusEquation() = 0;
    // The Direction attribute of a type 2 (KyrCstVal_Direction_1 or _2), empty for none.
    virtual KyrUnicodeString EquationDirection() = 0;
    virtual void SetDiagnosis(int diagnosis) = 0;
};

namespace KyrSketchSolver {
// What the constraint's geometry measures now (millimetres or degrees, an angle mapped by the sector); false when
// its elements are not geometry the solver knows for its type.
bool Measure(KyrSketchEquation& constraint, double& value);
// A chamfer's measures (types 16 and 17, element 1 the chamfer, element 2 an edge it cuts): the chamfer's length
// along the edge (millimetres) and the acute angle between the chamfer and the edge (radians); false unless both
// elements are lines of some length.
bool MeasureChamfer(KyrSketchEquation& constraint, double& length, double& angle);
// The constraint's elements changed (registered by each element), or only its value or mode (marked changed).
void ElementsChanged(KyrSketchEquation& constraint);
void Changed(KyrSketchEquation& constraint);
// A constraint going away.
void Forget(KyrSketchEquation& constraint);
// Solves the components of the constraints changed since the last solve; false when one of them did not converge.
bool SolveChanged();
// Solves the component of the constraint (with the others changed); false when its component did not converge.
bool SolveWith(KyrSketchEquation& constraint);
}  // namespace KyrSketchSolver
