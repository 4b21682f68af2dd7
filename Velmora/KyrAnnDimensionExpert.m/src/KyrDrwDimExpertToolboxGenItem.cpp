// The drafting connector of a generated item: a draw item that a view generates from 3D.
#include "KyrDrwDimExpertToolbox.h"

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIContainer.h"
#include "KyrIDrawItem.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// The item's own 2D geometry, under the default configuration; a geometry of no kind when it has none.
KyrAnn2DGeometry ItemGeometry(KyrBaseUnknown* item) {
    KyrAnn2DGeometry geometry;
    KyrAnn3DGeometry geometry3D;
    if (!KyrAnnAnnotable::ScriptedGeometry(item, geometry, geometry3D) &&
        FAILED(KyrAnnGeomToolBox::Build2DGeometry(item, KyrAnnConfiguration::Default, geometry)))
        geometry = KyrAnn2DGeometry();
    return geometry;
}

// The 2D kind of the selection (0 when it has none).
int SelectionType(const KyrAnn3D2DSelection& selection) {
    KyrAnn2DType type = KyrAnn2DType(0);
    if (FAILED(selection.Get2DType(type, 0))) type = KyrAnn2DType(0);
    return type;
}

// The record with the current annotation data version as its first real.
void StampVersion(KyrAnnAssociativity& record) {
    record.SetReal(1, static_cast<double>(KyrAnnConfiguration::GetCurrentAnnVersion()));
}
}  // namespace

HRESULT KyrDrwDimExpertToolbox::CreateCntrFromGenItem(KyrIDrawItem* item, const KyrMathPoint2D* point,
                                                      KyrBaseUnknown* container, KyrIDrwConnector_var& connector) {
    if (!KyrCheckPointer(item, "")) return E_UNEXPECTED;
    if (item->IsDrawn()) return S_FALSE;
    KyrIAnnEltInContext_var inContext(item);
    if (!KyrCheckPointer(inContext, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context;
    if (FAILED(inContext->GetPresentationContext(context))) context = nullptr;
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The connector belongs to the container given, else to the context's feature.
    KyrBaseUnknown_var owner(KyrIContainer_var(container).get());
    if (!owner) {
        KyrISpecObject_var feature(context.get());
        if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        owner = feature.get();
    }

    const KyrAnn2DGeometry itemGeometry = ItemGeometry(item);
    KyrMathPoint2D at(0.0, 0.0);
    if (point)
        at = *point;
    else if (itemGeometry.GetGeometryType() != 0)
        itemGeometry.GetReferencePt(at);

    KyrAnn3D2DSelection selection(context.get(), item, &at, 2, KyrAnnConfiguration::Default);
    selection.FormatReliantData(3, 0, KyrAnn3DType(10), 1, nullptr, 0);
    int type = SelectionType(selection);
    // A selection seen as a point on an item that is none is seen again as an edge.
    if (type == 1 && itemGeometry.GetGeometryType() != 1) {
        selection.FormatReliantData(3, 0, KyrAnn3DType(7), 1, nullptr, 0);
        type = SelectionType(selection);
    }
    KyrAnnAssociativity record;
    selection.GetAssociativity(record);
    StampVersion(record);
    selection.SetAssociativity(record);

    if (type != 0)
        return KyrDrwDimServices::CreateConnectorFromSelection(context.get(), &selection, connector, 1, 1, 0, 0);

    KyrListValKyrBaseUnknown_var cells;
    if (FAILED(item->GetGeneratedCells(cells)) || cells.Size() == 0) return E_FAIL;
    PLMIOmbVirtualObjectDescriptor_var target;
    KyrIDftLinkableObject_var linkable;
    if (SUCCEEDED(item->GetTarget(target)) && target)
        KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2DftLinkableObject(target.get(), linkable);
    CntrFactCtx creation(owner.get(), linkable.get());
    KyrBaseUnknown_var body;
    if (FAILED(item->GetGeneratedBody(body))) body = nullptr;
    KyrBaseUnknown* cell = cells[1].get();
    if (!KyrCheckPointer(cell, KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    if (cell->GetImpl()->IsAKindOf("KyrGkxObject"))
        KyrDbiDrwConnectorFact::CreateDrwConnector(creation, CntrFactTopoSpecZeo(cell, body.get(), 0), connector);
    else if (cell->GetImpl()->IsAKindOf("KyrElement"))
        KyrDbiDrwConnectorFact::CreateDrwConnector(creation, CntrFactTopoSpecLgc(cell, body.get(), nullptr), connector);
    if (!KyrCheckPointer(connector, KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    KyrAnnAssociativity made;
    if (!KyrCheckBool(SUCCEEDED(connector->GetAssociativity(made)), "")) return E_UNEXPECTED;
    StampVersion(made);
    connector->SetAssociativity(made);
    return S_OK;
}
