/*
 * Computes the matrix from view to model coordinates once, in the constructor, and keeps it for
 * the object's lifetime. The element leads to its view, the view to its plane, and the plane's
 * axes and origin fill the matrix, so a later change of the plane does not reach a matrix already
 * built.
 */
#include "KyrDrw2DTo3DMatrix.h"

#include "KyrDrwView.h"
#include "KyrIView.h"

KyrDrw2DTo3DMatrix::KyrDrw2DTo3DMatrix(const KyrBaseUnknown_var& element) {
    KyrIView_var view = element ? KyrDrwGetViewOf(element.get()) : nullptr;
    // _matrix stays null here and Get2DTo3DMatrix hands that null on, so callers must test for it.
    if (!view) return;
    // A view that keeps no plane of its own projects onto the XY plane.
    KyrDrwView* drawn = dynamic_cast<KyrDrwView*>(view->GetImpl());
    KyrMathPlane plane = drawn ? drawn->GetViewPlane() : KyrMathPlane();
    const KyrMathDirection& u = plane.GetFirstDirection();
    const KyrMathDirection& v = plane.GetSecondDirection();
    KyrMathDirection n = plane.GetNormal();
    const KyrMathPoint& o = plane.GetOrigin();
    // The matrix takes floats, so the plane's doubles lose precision beyond 24 bits: an origin
    // coordinate of 16777217 becomes 16777216.
    const float first[3] = {static_cast<float>(u.GetX()), static_cast<float>(u.GetY()), static_cast<float>(u.GetZ())};
    const float second[3] = {static_cast<float>(v.GetX()), static_cast<float>(v.GetY()),
                             static_cast<float>(v.GetZ())};
    const float third[3] = {static_cast<float>(n.GetX()), static_cast<float>(n.GetY()), static_cast<float>(n.GetZ())};
    const float origin[3] = {static_cast<float>(o.GetX()), static_cast<float>(o.GetY()),
                             static_cast<float>(o.GetZ())};
    _matrix = std::make_unique<Kyr4x4Matrix>(first, second, third, origin);
}
