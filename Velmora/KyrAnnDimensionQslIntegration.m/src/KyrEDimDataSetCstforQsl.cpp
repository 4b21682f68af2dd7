/*
 * Tells the solver which kind of constraint an AnnDimensionalDataSet stands for and which
 * geometries it applies to. The kind follows from the interfaces of the owning dimension; the
 * geometries come from the first three components, each resolved to its referenced element and
 * handed over unchanged or as a p-curve of the view. Everything is read from the extended object
 * at each call, and nothing is kept between calls.
 */
#include "KyrEDimDataSetCstforQsl.h"

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnDimServices.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrDataSetOwner.h"
#include "KyrExtensionClass.h"
#include "KyrGeoFactory.h"
#include "KyrIAnnApplicativeConnectorBase.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnEltInContext.h"
#include "KyrInternalCheck.h"
#include "KyrPCurve.h"

KyrCheckSource("Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetCstforQsl");

KyrImplementExtension(KyrEDimDataSetCstforQsl, DataExtension, KyrMfCstPRT, "AnnDimensionalDataSet");

namespace {
// The connector's data seen in the view plane and projected into the view, as a p-curve of the view's geometry
// factory; null when any step gives nothing or the p-curve is no curve.
KyrBaseUnknown_var ProjectedCurve(const KyrIAnn2DPresentationContext_var& context,
                                  const KyrListValKyrBaseUnknown_var& data) {
    const KyrAnnConfiguration configuration(-1, 0, 1, 0);
    const KyrAnnParent annotable(context, data, configuration);
    const KyrMathPlane plane = annotable.GetViewPlane();
    KyrAnn3DGeometry geometry3D;
    KyrAnnAssociativity associativity;
    KyrBaseUnknown_var cell;
    // The first view's cell is not used further.
    KyrAnnOperator3D2D first(plane, annotable, configuration);
    first.View(geometry3D, associativity, cell);
    KyrAnnOperator3D2D second(plane, annotable, configuration);
    KyrAnn2DGeometry geometry2D;
    // Projection reads the 3D geometry that the second view has just filled, so it must come
    // second and is skipped when that view fails.
    if (FAILED(second.View(geometry3D, associativity, cell)) || FAILED(second.Project(geometry3D, geometry2D)))
        return nullptr;
    KyrGeoFactory* factory = annotable.GetGeoFactory(1);
    KyrPCurve* curve = nullptr;
    // The p-curve is requested on the factory's own view plane. Both the status and the pointer
    // are tested, since curve starts as null.
    if (!factory || FAILED(geometry2D.GetPCurve(factory, factory->GetViewPlane(), curve)) || !curve) return nullptr;
    if (!curve->IsAKindOf("KyrCurve")) return nullptr;
    return KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(curve));
}
}  // namespace

// The first matching interface wins, in the order angle, length, diameter or radius. A dimension
// with none of them gives 1 and still S_OK; on E_UNEXPECTED nothing is written to type.
HRESULT KyrEDimDataSetCstforQsl::GetHybridType(int* type) {
    if (!type) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl(), [](int) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
    });
    if (!dimension) return E_UNEXPECTED;
    if (KyrIAnnDimensionAngle_var(dimension.get()))
        *type = 2;
    else if (KyrIAnnDimensionLength_var(dimension.get()))
        *type = 10;
    else if (KyrIAnnDimensionDiameter_var(dimension.get()) || KyrIAnnDimensionRadius_var(dimension.get()))
        *type = 4;
    else
        *type = 1;
    return S_OK;
}

// Component i feeds list i with at most one element. With two components, the second being a
// connector that gives no curve, first holds one element, second and third are empty, and the
// answer is S_OK.
HRESULT KyrEDimDataSetCstforQsl::GetHybridGeometries(KyrListValKyrBaseUnknown_var& first,
                                                     KyrListValKyrBaseUnknown_var& second,
                                                     KyrListValKyrBaseUnknown_var& third) {
    KyrListValKyrBaseUnknown_var* lists[3] = {&first, &second, &third};
    // Reset before the checks, so that a caller's earlier lists do not survive a failure.
    for (KyrListValKyrBaseUnknown_var* list : lists) *list = KyrListValKyrBaseUnknown_var();
    KyrIAnnDimensionalDataSet_var dataSet(GetImpl());
    if (!KyrCheckPointer(dataSet.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var items;
    dataSet->ListComponents(items);
    if (!KyrCheckBool(items.Size() >= 1, "")) return E_UNEXPECTED;
    for (int i = 1; i <= 3 && i <= items.Size(); ++i) {
        KyrBaseUnknown_var element = KyrAnnDimServices::GetReferencedElement(items[i].get());
        // An unresolved component ends the loop: the lists filled so far are kept, later
        // components are not tried, and the answer is still S_OK.
        if (!element) break;
        KyrIAnnEltInContext_var inContext(element.get());
        if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnn2DPresentationContext_var context;
        inContext->GetPresentationContext(context);
        KyrIAnnApplicativeConnectorBase_var connector(element.get());
        KyrListValKyrBaseUnknown_var data;
        if (!connector || FAILED(connector->GetConnectorData(data)) || !context) {
            // An element the solver sees as it is (2D geometry of the view) takes part unchanged.
            lists[i - 1]->Append(element);
            continue;
        }
        // An applicative connector takes part as its geometry projected into the view, when that is a curve.
        if (KyrBaseUnknown_var curve = ProjectedCurve(context, data)) lists[i - 1]->Append(curve);
    }
    return S_OK;
}

// Reports the call and gives an empty list, so the caller gets no status to test.
KyrListValKyrBaseUnknown_var KyrEDimDataSetCstforQsl::ListElements() {
    KyrReportInternalCheck("", "Not Implemented", kyrCheckSource, __LINE__);
    return {};
}
