// The sketch solver of the stand-in: driving constraints (KyrMfCst in the "Constrained" mode) are equations over
// the free unknowns of the 2D geometry they touch (KyrDMElement2D not fixed). Constraints that changed since the
// last solve are remembered by the session they changed in; a solve takes each connected component of them
// (constraints sharing a free element) alone, by Newton steps of minimum norm. A component that does not converge
// is put back and its constraints read diagnosis 0. Measured constraints are no equations; they measure the same
// quantities.
#pragma once
#include <vector>

class KyrBaseUnknown;
class KyrMfCst;

namespace KyrSketchSolver {
// What the constraint's geometry measures now (millimetres or degrees, an angle mapped by the sector); false when
// its elements are not geometry the solver knows for its type.
bool Measure(KyrMfCst& constraint, double& value);
// The constraint's elements changed (registered by each element), or only its value or mode (marked changed).
void ElementsChanged(KyrMfCst& constraint);
void Changed(KyrMfCst& constraint);
// A constraint going away.
void Forget(KyrMfCst& constraint);
// Solves the components of the constraints changed since the last solve; false when one of them did not converge.
bool SolveChanged();
// Solves the component of the constraint (with the others changed); false when its component did not converge.
bool SolveWith(KyrMfCst& constraint);
}  // namespace KyrSketchSolver
