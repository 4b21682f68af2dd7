/*
 * Finds the 2D geometry a connector stands on in a view and projects a reference's point on it.
 * GetMarkupableGeometry does the search: it updates the connector, tests its type and reference
 * state, and gives back either a bag of draw items, for generated geometry, or one drawn element.
 * Get2DCurves turns either form into curves, while ComputeProjection works on a bag only. The
 * context passed in must also be a view.
 */
#include "KyrEDrwConnectorAnnReference.h"

#include <memory>

#include "IDMCurve2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAssocPosToolbox.h"
#include "KyrBagOfItemToolbox.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwBagOfItemsServices.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathVector2D.h"
#include "KyrOmxBaseVector.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwConnectorAnnReference");

KyrImplementExtension(KyrEDrwConnectorAnnReference, CacheExtension, KyrBaseUnknown, "DrwConnector");

namespace {
// Connectors of an annotation version from this one on have their 2D geometry computed by the library.
constexpr double kFirstVersionWith2DGeometry = 62135.0;

// The view's answer to whether it shows geometry drawn in it (1) or geometry generated from 3D (0).
int ShowsDrawnGeometry(KyrIView* view) {
    // The answer rests on the generation data alone: present gives 0, absent gives 1.
    return view->GetGenerationData() ? 0 : 1;
}

// The connector's 2D geometry by its annotation version (a new object, null when none).
std::unique_ptr<KyrAnn2DGeometry> GeometryOf(KyrIDrwConnector* connector) {
    GkxTkCompatCtx compatibility;
    KyrAnnAssociativity record;
    // A record that could not be read is replaced by a fresh one, so that a partly filled record
    // does not choose the branch below.
    if (FAILED(connector->GetAssociativity(record))) record = KyrAnnAssociativity();
    // The bound itself belongs to the first branch: 62135 goes to KyrDrwDimServices, 62134 to
    // KyrCntrUtilities.
    if (record.GetReal(1) >= kFirstVersionWith2DGeometry)
        return std::unique_ptr<KyrAnn2DGeometry>(KyrDrwDimServices::Get2DGeomFromConnector(connector));
    return std::unique_ptr<KyrAnn2DGeometry>(KyrCntrUtilities::Get2DGeometry(connector));
}
}  // namespace

// Appends to the caller's list and does not clear it, so curves already in it stay.
HRESULT KyrEDrwConnectorAnnReference::Get2DCurves(const KyrIDrwAssociativeReference_var& reference,
                                                  KyrIAnn2DPresentationContext_var context,
                                                  KyrListValKyrBaseUnknown_var* curves) {
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(reference, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(curves, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIDrwMarkupable_var geometry;
    // Finding no geometry is not an error here: S_OK comes back with nothing appended, so a caller
    // has to look at the list. A bag returned with a code other than S_OK is dropped in the same
    // way.
    if (GetMarkupableGeometry(reference, context, geometry) != S_OK || !geometry) return S_OK;
    if (IDMCurve2D_var curve{geometry.get()}) {
        curves->Append(KyrBaseUnknown_var(curve.get()));
        return S_OK;
    }
    // What is not a curve itself must be a bag of items, the only other form accepted.
    KyrIDrwBagOfItems_var bag(geometry.get());
    if (!KyrCheckPointer(bag, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    bool appended = false;
    for (int i = 1, n = bag->GetNumberOfItems(); i <= n; ++i) {
        KyrIDrawItem_var item = bag->GetItem(i);
        IDMCurve2D_var curve(item.get());
        // Items that are not curves are passed over. Three items with curves at 1 and 3 append two
        // curves and return S_OK; a bag without any curve returns E_FAIL.
        if (!curve) continue;
        curves->Append(KyrBaseUnknown_var(curve.get()));
        appended = true;
    }
    return appended ? S_OK : E_FAIL;
}

// The result is written only once geometry has been found, so the caller's handle keeps its value
// on the other paths.
HRESULT KyrEDrwConnectorAnnReference::GetMarkupableGeometry(const KyrIDrwAssociativeReference_var& reference,
                                                            KyrIAnn2DPresentationContext_var context,
                                                            KyrIDrwMarkupable_var& geometry) {
    KyrIDrwConnector_var connector(GetImpl());
    if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var view(context.get());
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(connector.get());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    {
        // The block ends this context right after the update, so the search below runs outside it.
        GkxTkCompatCtx compatibility;
        // The update comes first because the type, the state and the geometry are all read from
        // the connector afterwards.
        feature->Update(nullptr);
    }

    int kind = 0;
    KyrCntrUtilities::GetCntrType(connector.get(), kind);
    // Types 2, 3 and 4 go on; with any other value, including the preset 0, there is no geometry
    // to give.
    if (kind < 2 || kind > 4) return E_FAIL;

    int state = -1;
    // A state that cannot be read goes back to -1, which fits neither branch below and ends in
    // E_FAIL.
    if (FAILED(KyrCntrUtilities::GetReferenceState(connector.get(), state))) state = -1;
    if (state == 1 && ShowsDrawnGeometry(view.get()) == 0) {
        // Generated geometry: the bag of the view's draw items that trace the connector's element.
        KyrIDrwBagOfItems_var bag;
        const HRESULT hr = KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(
            reference.get(), KyrIAnnViewSpec_var(context.get()), connector, bag);
        KyrIDrwMarkupable_var markupable(bag.get());
        if (!markupable) return E_FAIL;
        geometry = markupable;
        // The bag is handed out even when its computation returned a failure. Get2DCurves then
        // ignores it because of the code, whereas ComputeProjection goes by the bag alone.
        return hr;
    }
    // State 0 in any view, and state 1 in a view of drawn geometry, continue with a single
    // element.
    if (state != 0 && state != 1) return E_FAIL;

    KyrIDrwMarkupable_var found;
    // The connector's own element list is used only when no 2D geometry object comes back. An
    // object that yields nothing markupable ends in E_FAIL without trying that list.
    if (std::unique_ptr<KyrAnn2DGeometry> drawn = GeometryOf(connector.get())) {
        KyrBaseUnknown_var object;
        KyrAssocPosToolbox::GetGeomFromAnn2DGeometry(*drawn, object);
        found = KyrIDrwMarkupable_var(object.get());
    } else {
        KyrOmxBaseVector elements;
        if (SUCCEEDED(connector->GetElements(elements)) && elements.Size() > 0)
            found = KyrIDrwMarkupable_var(KyrBaseUnknown_var(elements[0]).get());
    }
    if (!found) return E_FAIL;
    geometry = found;
    return S_OK;
}

// Takes the reference's point and level, projects the point on the bag, and gives the two end
// points through the caller's arguments.
HRESULT KyrEDrwConnectorAnnReference::ComputeProjection(const KyrIDrwAssociativeReference_var& reference,
                                                        KyrIAnn2DPresentationContext_var context,
                                                        KyrMathPoint2D& first, KyrMathPoint2D& second) {
    KyrIDrwMarkupable_var geometry;
    // The result code is left aside because the bag test below decides: no geometry, or a lone
    // element that is no bag, ends in E_FAIL.
    GetMarkupableGeometry(reference, context, geometry);
    KyrIDrwBagOfItems_var bag(geometry.get());
    if (!bag) return E_FAIL;

    // The reference's level and, for an associative position, its point; a reference that cannot tell keeps
    // level 0 and the origin.
    int level = 0;
    // A null reference is accepted and leaves the level at 0.
    if (reference && FAILED(reference->GetLevel(level))) level = 0;
    KyrMathPoint2D point(0.0, 0.0);
    if (KyrIDrwAssociativePosition_var position{reference.get()})
        if (FAILED(position->GetPoint(point))) point = KyrMathPoint2D(0.0, 0.0);

    // Inside-first, no carrying on past an end: the end points of the item hit are the answer.
    KyrMathPoint2D projected;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    // The projected point, the normal and the item are required by the call but dropped here; only
    // the end points reach the caller.
    return KyrDrwBagOfItemsServices::ComputeProjection(point, bag.get(), 1, level, 0, projected, normal, first,
                                                      second, item);
}
