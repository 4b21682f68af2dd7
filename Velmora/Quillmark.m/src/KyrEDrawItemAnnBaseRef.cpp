/*
 * Creates connectors that tie annotations to generated drawing items. ConnectAnnotation goes from
 * the item to its 3D origin: it collects the product components of the instance path, finds the
 * cell in the requester's feature view and has the requester's factory build a connector on that
 * object in context. CreateConnector stays in the drawing: it makes the connector in the container
 * of the context and records in it the version of the reference's annotation configuration.
 */
#include "KyrEDrawItemAnnBaseRef.h"

#include "KyrAnnModelToolbox.h"
#include "KyrAnnVersionServices.h"
#include "KyrAssocPosToolbox.h"
#include "KyrBRepDecodeCellInBody.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnBaseConnectorFactory.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrOmbObjectInContext.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrawItemAnnBaseRef");

KyrImplementExtension(KyrEDrawItemAnnBaseRef, DataExtension, KyrBaseUnknown, "KyrDrwItemCurve", "KyrDrwItemEllipse",
                      "KyrDrwItemCircle", "KyrDrwItemLine", "KyrDrwItemPoint", "KyrEarlyGenItem", "KyrEarlyGenPoint",
                      "KyrEarlyHRVStabilizer", "HlrViewFeat", "KyrEarlyGenShape", "KyrDrwBagOfItems",
                      "DrwGenHybridItem");

namespace {
// The feature view the requester shows the 3D geometry in: the unfolded view when it carries an attribute
// "UnfoldedView", else the default 3D view.
KyrMfFeatureView FeatureViewOf(KyrBaseUnknown* requester) {
    KyrISpecAttrAccess_var attributes(requester);
    // A requester without attribute access is reported but still gets the default view, so the
    // search for the geometry goes on.
    if (!KyrCheckPointer(attributes, KYR_CHECK_NULL_HANDLER)) return MfDefault3DView;
    KyrISpecAttrKey_var unfolded = KyrAdopt(attributes->GetAttrKey("UnfoldedView"));
    return unfolded ? MfUnfoldedView : MfDefault3DView;
}

// The access to the cell of the body in the requester's feature view; null (reported) when none results.
KyrIBRepAccess_var AccessInFeatureView(KyrBaseUnknown* requester, KyrBaseUnknown* cell, KyrBaseUnknown* body) {
    KyrIBRepAccess_var decoded = KyrAdopt(KyrBRepDecodeCellInBody(cell, body));
    // The decoded access is an intermediate step: what the caller receives is its equivalent in
    // the chosen feature view, never the decoded access itself.
    if (!KyrCheckPointer(decoded, "")) return nullptr;
    const KyrMfFeatureView view = FeatureViewOf(requester);
    KyrIBRepFeatureViewAccess_var viewable(decoded.get());
    if (!KyrCheckPointer(viewable, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIBRepAccess_var equivalent;
    const HRESULT status =
        viewable->GetEquivalentAccess(view, MfDynamicFeatureSupport | MfInSameToolFeatureSupport, equivalent);
    if (!KyrCheckBool(SUCCEEDED(status), "")) return nullptr;
    if (!KyrCheckPointer(equivalent, "")) return nullptr;
    return equivalent;
}
}  // namespace

HRESULT KyrEDrawItemAnnBaseRef::ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell,
                                                  KyrBaseUnknown_var& connector) {
    KyrIAnnBaseConnectorFactory_var factory(requester);
    if (!KyrCheckPointer(factory, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrawItem_var item(GetImpl());
    if (!KyrCheckPointer(item, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Cleared after the two interface checks, so when one of those fails the caller's handle keeps
    // its former content.
    connector = nullptr;

    KyrBaseUnknown_var objectInContext;
    KyrPrdInstancePath_var path;
    // An item without an instance path skips this block, leaves the object in context null and
    // ends in E_FAIL.
    if (SUCCEEDED(item->GetInstancePath(path)) && path) {
        // The product components from the root down, each an object of the product structure.
        KyrListValKyrBaseUnknown_var components;
        for (int i = 1; i <= path->GetSize(); ++i) {
            KyrBaseUnknown* object = path->GetObject(i);
            KyrIPrdObject_var product(object);
            KyrIPLMComponent_var component(object);
            // One object of the path that lacks either interface ends the whole call, since a list
            // with a gap would no longer describe the path from the root.
            if (!KyrCheckPointer(product && component, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
            components.Append(KyrBaseUnknown_var(component.get()));
        }

        KyrBaseUnknown_var body;
        if (FAILED(item->GetGeneratedBody(body))) body = nullptr;
        // The cell given by the caller takes precedence; without one, the first cell generated for
        // the item stands in.
        KyrBaseUnknown_var onCell(cell);
        if (!onCell) {
            KyrListValKyrBaseUnknown_var cells;
            if (SUCCEEDED(item->GetGeneratedCells(cells)) && cells.Size() > 0) onCell = cells[1];
        }
        // Both checks run before the decision, so when cell and body are both missing each is
        // reported.
        const bool withCell = KyrCheckPointer(onCell, "");
        const bool withBody = KyrCheckPointer(body, "");
        if (!withCell || !withBody) {
            // Without a cell of a body there is no geometry to connect.
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
            return E_UNEXPECTED;
        }
        KyrIBRepAccess_var access = AccessInFeatureView(requester, onCell.get(), body.get());
        if (!access) return E_UNEXPECTED;

        KyrBaseUnknown_var own = path->GetComponent();
        KyrOmbObjectInContext::CreateObjectInContext(components, own.get(), access.get(), objectInContext);
    }
    // The creation above is judged by its result: a null object skips the factory, the connector
    // stays null and the call returns E_FAIL.
    if (objectInContext) factory->CreateBaseConnector(objectInContext.get(), connector);
    return connector ? S_OK : E_FAIL;
}

HRESULT KyrEDrawItemAnnBaseRef::CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* reference, const double*,
                                                KyrBaseUnknown_var& connector) {
    // Cleared first, so every failure below leaves the caller with a null connector.
    connector = nullptr;
    KyrIAnn2DPresentationContext_var presentation(context);
    if (!KyrCheckPointer(presentation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A context that shows approximated geometry takes no connector on its items.
    int approximated = 0;
    // A context that cannot tell whether it approximates is refused like one that does.
    if (FAILED(presentation->ShowsApproximatedGeometry(approximated)) || approximated) return E_FAIL;

    KyrIDrawItem_var item(GetImpl());
    if (!KyrCheckPointer(item, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(context);
    if (!feature) return E_UNEXPECTED;
    // The new connector is created in the container of the context's feature, so a context without
    // one cannot take it.
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    if (!container) return E_UNEXPECTED;

    KyrIDrwConnector_var made;
    KyrDrwDimExpertToolbox::CreateCntrFromGenItem(item.get(), nullptr, container.get(), made);
    if (!made) return E_FAIL;
    KyrAnnAssociativity record;
    if (FAILED(made->GetAssociativity(record))) {
        // No connector is left behind whose record cannot be read.
        KyrAnnModelToolbox::DeleteSpec(made.get());
        return E_FAIL;
    }
    // The version starts at -1, which remains if the reference supplies none.
    // CanDriveConnectedGeometry reads the same real of the record and treats anything below 1 as
    // no version.
    KyrAnnConfiguration configuration(-1, 0, 1, 0);
    KyrAssocPosToolbox::DoGetAssociatedAnnGeometryConfiguration(reference, configuration);
    record.SetReal(1, static_cast<double>(configuration.GetVersion()));
    // The version has been set in the local record, so the record must be written back before the
    // connector is handed out.
    made->SetAssociativity(record);
    connector = KyrBaseUnknown_var(made.get());
    return S_OK;
}
