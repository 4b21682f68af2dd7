// What drafting views tell of their geometry (KyrIAnnViewSpec on "View") as their neighbours use it: a broken view
// maps a point to the unbroken view by a shift, a view with a generation link gives its two transformations, and
// a view has its hidden-line view unless a test takes it away; all answer from data a test sets per view.
// A view given a break definition (Break) answers its kind with its defining object. The double replaces the
// library's KyrIAnnViewSpec for the session; it stands in only where a test needs an answer no real view
// gives: a broken kind without defining object, a singular view transformation, a plain view clipping with
// nothing or an empty box, a generation source and box without generation, and the count of the boxes handed
// out.
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "KyrDrwBreakViewStandIn.h"
#include "KyrMathVector2D.h"

#include "KyrIAnnViewSpec.h"

struct TestViewSpecData {
    // The shift from the broken view to the unbroken one; none: the view has no break description.
    std::optional<KyrMathVector2D> breakShift;
    // The view axis system and the positioning of the generated element; none: no generation link.
    std::optional<KyrMathTransformation> axis, positioning;
    bool hiddenLineView = true;    // the view answers itself as its hidden-line view
    KyrBaseUnknown_var hlrResult;  // answered as the hidden-line view instead, once set
    int mappings = 0;              // the points mapped
    int viewKind = 1;              // the kind GetViewKind answers (1: a plain view)
    // The defining object GetViewKind answers, and the break definition of the view's generation (or none).
    KyrISpecObject_var definition;
    KyrSmartPtr<KyrDrwBreakViewStandIn> breaks;
    // The clipping the view answers (GetClipping): its status, kind, radius, centre and box; a plain view
    // answers S_OK without clipping (kind 0).
    HRESULT clipStatus = S_OK;
    int clipKind = 0;
    double clipRadius = 1.0;
    KyrMathPoint2D clipCentre;
    KyrMathBox2D clipBox;
    // The view's generation source (none until set) and the generated box it gives (none until set; a new
    // copy for each caller). Its projection plane is the drawn view's plane (KyrDrwView::SetViewPlane).
    KyrISpecObject_var generationSource;
    std::optional<KyrMathBox2D> generatedBox;
    int generatedBoxes = 0;  // the boxes handed out
    // The update status and usability of the view's result.
    int updateStatus = 0;
    bool usable = true;
    // The placements of products in the view's generation.
    std::vector<std::pair<KyrBaseUnknown*, KyrMathTransformation>> placements;
};

namespace TestViewSpec {
// Makes the views answer KyrIAnnViewSpec in this session.
void Attach();
TestViewSpecData& Of(KyrBaseUnknown* view);
// Gives the view a break definition (no bands yet) and the kind: for kind 5 the definition is its defining
// object, for another kind (20, 21 say) a section or detail definition of its own is.
KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, int kind = 5);
}  // namespace TestViewSpec
