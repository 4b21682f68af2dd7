// What drafting views tell of their geometry (KyrIAnnViewSpec on "View") as their neighbours use it: a broken view
// maps a point to the unbroken view by a shift, a view with a generation link gives its two transformations, and
// a view has its hidden-line view unless a test takes it away; all answer from data a test sets per view.
#pragma once
#include <optional>

#include "KyrMathVector2D.h"

#include "KyrIAnnViewSpec.h"

struct TestViewSpecData {
    // The shift from the broken view to the unbroken one; none: the view has no break description.
    std::optional<KyrMathVector2D> breakShift;
    // The view axis system and the positioning of the generated element; none: no generation link.
    std::optional<KyrMathTransformation> axis, positioning;
    bool hiddenLineView = true;  // the view answers itself as its hidden-line view
    int mappings = 0;            // the points mapped
};

namespace TestViewSpec {
// Makes the views answer KyrIAnnViewSpec in this session.
void Attach();
TestViewSpecData& Of(KyrBaseUnknown* view);
// Whether the view has a hidden-line view (it has one until a test says otherwise).
void SetHiddenLineView(KyrBaseUnknown* view, bool present);
}  // namespace TestViewSpec
