/*
 * Gives annotations the drafting side of their view: its type, the data and transformation of
 * generated dimensions, volatile dimension representations, the placement of a draw item, and a
 * line drawn in the view's sketch. Each method stands alone and starts from the extended object or
 * its arguments, with no state kept between calls. Most of the work is passed to toolboxes or to
 * the record handed in; what is done here is mainly getting the right interface and turning a
 * missing one into an error code.
 */
#include "KyrEViewDraftingContext.h"

#include "KyrDfsLinksToolbox.h"
#include "KyrDftModelToolbox.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrDftVolatileGenDimRep.h"
#include "KyrEViewEditScope.h"
#include "KyrExtensionClass.h"
#include "KyrI2DWFFactory.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwEltInView.h"
#include "KyrIVisProperties.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewDraftingContext");

KyrImplementExtension(KyrEViewDraftingContext, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DrwDetail",
                      "DrwAnnSymbol");

HRESULT KyrEViewDraftingContext::GetViewType(int& type) {
    // Set before the first return, so a caller that gets E_NOTIMPL finds -333 and not its own old
    // value.
    type = -333;
    KyrIView_var view(GetImpl(0));
    if (!view) return E_NOTIMPL;
    KyrIDftViewMakeUp_var makeup;
    const HRESULT found = KyrDftModelToolbox::FindMakeup(view.get(), makeup);
    // Read whatever the makeup search answered: with a view but no makeup the caller gets E_FAIL
    // and still the view's type.
    type = view->GetViewType();
    return SUCCEEDED(found) && makeup ? S_OK : E_FAIL;
}

namespace {
// One body serves both GetGenDimData overloads; Output is a KyrBaseUnknown_var in one and a
// KyrMathTransformation in the other, and the record's own overloads do the rest.
template <typename Output>
HRESULT ComputeWithView(KyrBaseUnknown* view, KyrIDftGenDimInfo_var& info, Output& output) {
    // The record is the caller's; its handle is let go on every path.
    KyrIDftGenDimInfo_var record(info.get());
    if (!record) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    return record->ComputeWithView(view, output);
}
}  // namespace

HRESULT KyrEViewDraftingContext::GetGenDimData(KyrIDftGenDimInfo_var& info, int, KyrBaseUnknown_var& object) {
    return ComputeWithView(GetImpl(0), info, object);
}

HRESULT KyrEViewDraftingContext::GetGenDimData(KyrIDftGenDimInfo_var& info, KyrMathTransformation& transformation) {
    return ComputeWithView(GetImpl(0), info, transformation);
}

HRESULT KyrEViewDraftingContext::CreateVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version,
                                                             KyrIDrwDimRepresentation_var& representation) {
    return KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(element, version, representation);
}

HRESULT KyrEViewDraftingContext::CreateVolatileGenDimRep(const KyrBaseUnknown_var& element,
                                                         KyrIDrwDimRepresentation_var& representation) {
    KyrIAnn2DPresentationContext_var context(GetImpl(0));
    return KyrDftVolatileGenDimRep::CreateVolatileDimRep(element, context, representation);
}

HRESULT KyrEViewDraftingContext::GetRelativeTransformation(KyrIDrawItem* item, KyrMathTransformation& transformation) {
    KyrIView_var view(GetImpl(0));
    if (!view) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Serves only as a test that the item can stand in a view; the path below is read from the
    // item itself.
    KyrIDrwEltInView_var inView(item);
    if (!inView) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // The path is the host's to check: without one the host answers the failure.
    KyrPrdInstancePath_var path;
    item->GetInstancePath(path);
    return KyrDfsLinksToolbox::GetRelativeTransfo(view.get(), path.get(), transformation);
}

HRESULT KyrEViewDraftingContext::DrawLine(const double* first, const double* second, KyrVisPropertiesValues& values) {
    KyrIView_var view(GetImpl(0));
    // The three checks report separately before the common return, so a call with two null
    // arguments leaves two reports.
    if (!view) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
    if (!first) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
    if (!second) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
    if (!view || !first || !second) return E_UNEXPECTED;
    KyrISketch_var sketch(view.get());
    // A view that has no sketch is no error: nothing is drawn and the caller still gets S_OK.
    if (!sketch) return S_OK;
    // Lives to the end of the method, so both the creation of the line and its properties fall
    // inside the scope. Locals go in reverse order: the factory is let go before the scope ends,
    // and the sketch after it.
    KyrEViewEditScope edit(sketch.get());
    KyrI2DWFFactory_var factory(view.get());
    if (factory) {
        KyrBaseUnknown_var line;
        factory->CreateLine(KyrMathPoint2D(first[0], first[1]), KyrMathPoint2D(second[0], second[1]), line);
        if (KyrIVisProperties_var properties{line.get()}) {
            // Line type with its flag, then the three other properties the line takes from the values.
            static const int kSettings[4][2] = {{12, 3}, {7, 0}, {6, 0}, {8, 0}};
            // Each row gives one call: the first is SetPropertiesAtt(values, 12, 3, 0, 0), the
            // second SetPropertiesAtt(values, 7, 0, 0, 0).
            for (const auto& setting : kSettings) properties->SetPropertiesAtt(values, setting[0], setting[1], 0, 0);
        }
    }
    return S_OK;
}
