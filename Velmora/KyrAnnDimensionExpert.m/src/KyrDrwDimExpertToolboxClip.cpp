// Whether a dimension or a leader lies inside the clipping of its view.
#include "KyrDrwDimExpertToolbox.h"

#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwLeader.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// The clipping of a view as its `KyrIAnnViewSpec` gives it.
struct ViewClipping {
    // A kind other than 0, 1 or 2, such as this initial -1, matches no clipping test below, and
    // the element then counts as inside.
    int kind = -1;
    double radius = 1.0;
    KyrMathPoint2D centre;
    KyrMathBox2D box;

    // Outside a circle: at a distance from the centre not below the radius.
    bool OutsideCircle(const KyrMathPoint2D& point) const { return point.DistanceTo(centre) >= radius; }
};
}  // namespace

// Answers S_OK for inside and S_FALSE for outside. Both are success codes, so a caller must
// compare with S_FALSE; SUCCEEDED does not tell them apart. An element that is both a dimension
// and a leader is judged as a dimension.
HRESULT KyrDrwDimExpertToolbox::IsInsideClip(const KyrISpecObject_var& element) {
    KyrIDrwDimDimension_var dimension(element.get());
    KyrIDrwLeader_var leader(element.get());
    if (!dimension && !leader) return E_FAIL;
    KyrIAnnEltInContext_var inContext(element.get());
    if (!KyrCheckPointer(inContext, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context;
    if (FAILED(inContext->GetPresentationContext(context))) context = nullptr;
    KyrIAnnViewSpec_var viewSpec(context.get());
    if (!viewSpec) return E_FAIL;
    ViewClipping clipping;
    HRESULT read = viewSpec->GetClipping(clipping.kind, clipping.radius, clipping.centre, clipping.box);
    if (FAILED(read)) return read;
    if (clipping.kind == 0) return S_OK;
    // An empty box clips nothing: the element is then reported as inside.
    const bool boxClipping = clipping.kind == 2 && !clipping.box.IsEmpty();

    if (dimension) {
        KyrIDrwDimDimensionLine_var dimensionLine = dimension->GetDimensionLine();
        KyrIDrwDimExtensionLine_var extensionLine = dimension->GetExtensionLine();
        if (!dimensionLine || !extensionLine) return E_FAIL;
        const int type = dimension->GetDimType();
        double line1[2] = {0.0, 0.0}, line2[2] = {0.0, 0.0}, anchor1[2] = {0.0, 0.0}, anchor2[2] = {0.0, 0.0};
        dimensionLine->GetPoints(line1, line2, nullptr);
        extensionLine->GetPoints(anchor1, anchor2, nullptr);
        const KyrMathPoint2D extension1(anchor1[0], anchor1[1]), extension2(anchor2[0], anchor2[1]);
        if (clipping.kind == 1) {
            // A radius, a diameter or a fillet is judged by its dimension line, any other by its extension lines.
            const bool byLine = type == 5 || type == 9 || type == 23;
            const KyrMathPoint2D first = byLine ? KyrMathPoint2D(line1[0], line1[1]) : extension1;
            const KyrMathPoint2D second = byLine ? KyrMathPoint2D(line2[0], line2[1]) : extension2;
            // One point within the circle is enough to be inside. With centre (0,0) and radius 10,
            // the points (12,0) and (3,0) give S_OK, while (12,0) and (10,0) give S_FALSE, since a
            // point exactly on the circle counts as outside.
            return clipping.OutsideCircle(first) && clipping.OutsideCircle(second) ? S_FALSE : S_OK;
        }
        // The box follows the same rule of one point being enough, but looks at the extension line
        // points whatever the dimension type.
        if (boxClipping)
            return !clipping.box.IsContaining(extension1) && !clipping.box.IsContaining(extension2) ? S_FALSE : S_OK;
        return S_OK;
    }

    double x = 0.0, y = 0.0;
    // A leader is judged by its point 1 alone; its other points play no part, even when they lie
    // across the clipping border.
    if (FAILED(leader->GetPoint(1, x, y))) return E_FAIL;
    const KyrMathPoint2D first(x, y);
    if (clipping.kind == 1) return clipping.OutsideCircle(first) ? S_FALSE : S_OK;
    if (boxClipping) return clipping.box.IsContaining(first) ? S_OK : S_FALSE;
    return S_OK;
}
