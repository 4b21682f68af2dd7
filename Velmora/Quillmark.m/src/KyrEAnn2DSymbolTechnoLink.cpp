/*
 * Publishes the line held by a symbol's template geometry under one fixed name, and maps pairs of
 * points through the symbol's placement. The naming methods hand out the same constant that
 * GetPublishedGeometry checks against, so the three must keep sharing it. The published line is
 * built anew at each call from the template's own end points; MapPoints is a separate step that
 * the line does not go through.
 */
#include "KyrEAnn2DSymbolTechnoLink.h"

#include <cwchar>

#include "KyrDftFurtiveLine.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DSymbol.h"
#include "KyrIDibPosition2D.h"
#include "KyrIDifLine.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEAnn2DSymbolTechnoLink");

KyrImplementExtension(KyrEAnn2DSymbolTechnoLink, CacheExtension, KyrBaseUnknown, "DrwAnnSymbol");

namespace {
const wchar_t kPublishedShape[] = L"PublishedShape";

// Returns a copy made with new[], terminator included, which passes to the caller.
wchar_t* NewPublishedShape() {
    const size_t length = std::wcslen(kPublishedShape);
    auto* copy = new wchar_t[length + 1];
    std::wmemcpy(copy, kPublishedShape, length + 1);
    return copy;
}

}  // namespace

HRESULT KyrEAnn2DSymbolTechnoLink::GetPublishedName(wchar_t*& name) {
    name = NewPublishedShape();
    return S_OK;
}

// The object asked about is ignored, since the name is the same for any object.
HRESULT KyrEAnn2DSymbolTechnoLink::GetPublishedNameOf(KyrBaseUnknown*, wchar_t*& name) {
    name = NewPublishedShape();
    return S_OK;
}

HRESULT KyrEAnn2DSymbolTechnoLink::GetPublishedGeometry(const wchar_t* name, const KyrIID& iid, void** geometry) {
    if (geometry) *geometry = nullptr;
    const size_t length = std::wcslen(kPublishedShape);
    // Only the first 14 characters are compared, so a longer name such as PublishedShape2 passes
    // too, and the line is then given that full name.
    if (!name || std::wcsncmp(name, kPublishedShape, length) != 0) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnn2DSymbol_var symbol(GetImpl());
    if (!symbol) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrBaseUnknown_var templateGeometry;
    symbol->GetTemplateGeometry(templateGeometry);
    KyrIDifLine_var line(templateGeometry.get());
    // Template geometry that is no line, or none at all, fails quietly here, while the other
    // failures around it are reported.
    if (!line) return E_FAIL;
    KyrMathPoint2D p1, p2;
    if (FAILED(line->GetPoints(p1, p2))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // The local handler owns the new line; the query at the end gives the caller its own
    // reference, so the line outlives this method only if that query succeeds.
    auto published = KyrAdopt(new KyrDftFurtiveLine(p1, p2, nullptr));
    published->SetName(KyrUnicodeString(name));
    if (!geometry) return E_INVALIDARG;
    return published->QueryInterface(iid, geometry);
}

HRESULT KyrEAnn2DSymbolTechnoLink::MapPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) {
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnn2DPresentationContext_var context;
    KyrIDrwAnnotation_var annotation(GetImpl());
    if (annotation) annotation->Get2DPresentationContext(context);
    KyrIDibPosition2D_var position(GetImpl());
    if (!position) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrMathTransformation2D placement;
    position->GetPlacement(placement);
    int kind = 0;
    // Without a context, or with kind 0 or a failed kind query, the points get the placement
    // alone.
    if (context && SUCCEEDED(context->GetContextKind(kind)) && kind != 0) {
        // The view's axis: its origin on the sheet and its angle.
        double x = 0.0, y = 0.0, angle = 0.0;
        if (KyrIView_var view(context.get()); view) view->GetAxis(x, y, angle);
        const KyrMathVector2D origin(x, y);
        // Each step is multiplied on the left, so a point meets the placement first, then the
        // shift by minus the axis origin, then the turn by minus its angle. With an identity
        // placement, origin (10, 5) and angle 0, the point (12, 9) becomes (2, 4).
        if (origin.Norm() > 0.0) placement = KyrMathTransformation2D::Translation(-origin) * placement;
        // The angle is rounded to float precision before it is negated, so an angle too small for
        // a float counts as 0 and adds no rotation.
        const double back = -static_cast<double>(static_cast<float>(angle));
        if (back != 0.0) placement = KyrMathTransformation2D::Rotation(back, KyrMathPoint2D(0.0, 0.0)) * placement;
    }
    // The points are written only here, so the failing returns above leave them as they were
    // passed in.
    first = placement * first;
    second = placement * second;
    return S_OK;
}
