#include "KyrE2DAssocSelAnnBaseRef.h"

#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrAssocPosToolbox.h"
#include "KyrCntrUtilities.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrI2DAssocSelection.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrIDftArrow.h"
#include "KyrIDftDitto.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwLeader.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrE2DAssocSelAnnBaseRef, DataExtension, KyrBaseUnknown, Kyr2DAssocSelection);

namespace {
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrE2DAssocSelAnnBaseRef");

void Report(const char* detail) {
    KyrReportInternalCheck("", detail, kyrCheckSource, __LINE__);
}

// Whether the reference is present and is not the one being attached.
bool IsOther(KyrBaseUnknown* present, KyrBaseUnknown* attached) {
    return present && !present->IsEqual(attached);
}

// Whether the annotation already hangs on another reference than the one being attached: its associative
// orientation or position, then those of its leaders in order; the search stops at the first such reference.
bool IsMixed(KyrIAnnPresentation* annotation, KyrBaseUnknown* attached) {
    if (KyrIDrwAnnotation_var drawn{annotation}) {
        KyrIDrwAssociativeOrientation_var orientation;
        KyrIDrwAssociativePosition_var position;
        drawn->GetAssociativeOrientation(orientation);
        drawn->GetAssociativePosition(position);
        if (IsOther(orientation.get(), attached) || IsOther(position.get(), attached)) return true;
    }
    KyrIDrwEltWithLeader_var withLeaders(annotation);
    if (!KyrCheckPointer(withLeaders, KYR_CHECK_NULL_HANDLER)) return false;
    const int count = withLeaders->GetNbLeader();
    for (int i = 1; i <= count; ++i) {
        KyrIDrwLeader_var leader = withLeaders->GetLeader(i);
        if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return false;
        KyrIDrwAssociativePosition_var position;
        KyrIDrwAssociativeOrientation_var orientation;
        leader->GetLeaderPosition(position);
        leader->GetLeaderOrientation(orientation);
        if (IsOther(position.get(), attached) || IsOther(orientation.get(), attached)) return true;
    }
    return false;
}

// The document of an object (through KyrILinkableObject); null when none.
KyrBaseUnknown_var DocumentOf(KyrBaseUnknown* object) {
    KyrILinkableObject_var linkable(object);
    return linkable ? KyrAdopt(linkable->GetDocument()) : nullptr;
}
}  // namespace

HRESULT KyrE2DAssocSelAnnBaseRef::ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell,
                                                    KyrBaseUnknown_var& connector) {
    KyrI2DAssocSelection_var selection(GetImpl());
    if (!KyrCheckPointer(selection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var element;
    if (!KyrCheckBool(SUCCEEDED(selection->GetElement(element)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnBaseReference_var base(element.get());
    if (!base) return E_FAIL;
    return base->ConnectAnnotation(requester, cell, connector);
}

HRESULT KyrE2DAssocSelAnnBaseRef::CreateConnector(KyrBaseUnknown* view, KyrBaseUnknown* reference,
                                                  const double* point, KyrBaseUnknown_var& connector) {
    // A refusal answered with S_OK leaves no stale connector out.
    connector = nullptr;
    KyrI2DAssocSelection_var selection(GetImpl());
    if (!KyrCheckPointer(selection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var context, element;
    if (!KyrCheckBool(SUCCEEDED(selection->GetContext(context)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(selection->GetElement(element)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The one selection of the pick: a descriptor context stands for the view it designates.
    KyrIAnn2DPresentationContext_var presentation(context.get());
    PLMIOmbVirtualObjectDescriptor_var contextDescriptor(context.get());
    if (!presentation && contextDescriptor) {
        void* designated = nullptr;
        contextDescriptor->GetLeafObject(IID_KyrIAnn2DPresentationContext, &designated);
        presentation = KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(designated));
    }
    KyrMathPoint2D pick(point ? point[0] : 0.0, point ? point[1] : 0.0);
    KyrAnnSelection pickSelection(presentation.get(), element.get(), point ? &pick : nullptr, 2);
    pickSelection.SetTarget(PLMIOmbVirtualObjectDescriptor_var(element.get()).get());
    pickSelection.SetContextVOD(contextDescriptor.get());
    KyrListPtrKyrAnnSelection selections;
    selections.Append(&pickSelection);
    KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    if (!KyrCheckPointer(facade, KYR_CHECK_NULL_HANDLER)) {
        KyrCheckBool(false, "");
        return E_UNEXPECTED;
    }
    if (!KyrCheckPointer(reference, "")) {
        KyrCheckBool(false, "");
        return E_UNEXPECTED;
    }
    const bool external = facade->GetSelectionSetType() != SelectionSetLocal;

    KyrIAnnPresentation_var annotation;
    if (!KyrCheckBool(SUCCEEDED(FindOwningAnnotation(reference, annotation)), "")) return E_UNEXPECTED;
    KyrIAnnAnnotation_var definition;
    const bool defined = annotation->GetDefinition(definition) == S_OK;

    if (!external && !defined) {
        KyrBaseUnknown_var made;
        CreateLocalConnector(view, reference, element.get(), made);
        connector = made;
        return S_OK;
    }
    if (!external || (!defined && IsMixed(annotation.get(), reference))) {
        Report("Mixed connections are not allowed");
        return S_OK;
    }

    const KyrString typeName = annotation->GetAnnType();
    KyrBaseUnknown_var owner;
    if (!defined) {
        KyrIAnnGeometryConnection_var connection;
        const HRESULT created = facade->CreateGeometryConnection(typeName.CastToCharPtr(), connection);
        if (!KyrCheckBool(!FAILED(created), "")) return E_UNEXPECTED;
        if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        if (FAILED(GetConnectionOwner(annotation.get(), owner))) return E_UNEXPECTED;
        if (!KyrCheckBool(!FAILED(KyrAnnModelToolbox::SetGeometryConnection(owner.get(), connection.get())), ""))
            return E_UNEXPECTED;
        KyrListValKyrBaseUnknown_var components;
        const HRESULT listed = connection->GetGeometries(components);
        if (!KyrCheckBool(SUCCEEDED(listed) && components.Size() == 1, "")) return E_UNEXPECTED;
        if (!KyrCheckPointer(components[1], "")) return E_UNEXPECTED;
        connector = components[1];
        return S_OK;
    }

    if (FAILED(GetConnectionOwner(annotation.get(), owner))) return E_UNEXPECTED;
    KyrBaseUnknown_var existing;
    const HRESULT got = KyrAnnModelToolbox::GetGeometryConnection(owner.get(), existing);
    if (!KyrCheckBool(!FAILED(got), "") || !KyrCheckPointer(existing, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnGeometryConnectionServices_var services(existing.get());
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var component;
    services->AddTarget(&pickSelection, typeName.CastToCharPtr(), component);
    if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    connector = component;
    return S_OK;
}

HRESULT KyrE2DAssocSelAnnBaseRef::FindOwningAnnotation(KyrBaseUnknown* reference, KyrIAnnPresentation_var& annotation) {
    annotation = nullptr;
    KyrISpecObject_var feature(reference);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var current = KyrAdopt(static_cast<KyrBaseUnknown*>(feature->GetFather()));
    if (!KyrCheckPointer(current, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    while (current) {
        KyrBaseUnknown_var candidate = current;
        if (!KyrIDftArrow_var(current.get())) {
            if (KyrIDrwLeader_var leader{current.get()}) {
                KyrBaseUnknown_var owner;
                leader->GetOwnerElement(owner);
                if (!owner) {
                    KyrISpecObject_var up(current.get());
                    current = up ? KyrAdopt(static_cast<KyrBaseUnknown*>(up->GetFather())) : nullptr;
                    continue;
                }
                candidate = owner;
            }
        }
        annotation = KyrIAnnPresentation_var(candidate.get());
        if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        return S_OK;
    }
    KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER);
    return E_UNEXPECTED;
}

HRESULT KyrE2DAssocSelAnnBaseRef::GetConnectionOwner(KyrBaseUnknown* annotation, KyrBaseUnknown_var& owner) {
    owner = nullptr;
    KyrISpecObject_var feature(annotation);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    owner = KyrBaseUnknown_var(feature.get());
    if (!KyrIDftDitto_var(annotation)) return S_OK;
    KyrIDrwEltWithLeader_var withLeaders(annotation);
    if (!KyrCheckPointer(withLeaders, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (withLeaders->GetNbLeader() < 1) return S_OK;
    KyrIDrwLeader_var first = withLeaders->GetLeader(1);
    if (!KyrCheckPointer(first, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    owner = KyrBaseUnknown_var(first.get());
    return S_OK;
}

HRESULT KyrE2DAssocSelAnnBaseRef::CreateLocalConnector(KyrBaseUnknown* view, KyrBaseUnknown* reference,
                                                       KyrBaseUnknown* element, KyrBaseUnknown_var& connector) {
    connector = nullptr;
    if (!KyrCheckPointer(element && view, "")) return E_UNEXPECTED;
    KyrBaseUnknown_var elementDocument = DocumentOf(element), referenceDocument = DocumentOf(reference);
    if (!KyrCheckPointer(elementDocument, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(referenceDocument, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!elementDocument->IsEqual(referenceDocument.get())) return E_INVALIDARG;

    KyrIDrwConnector_var made;
    if (KyrI2DWFGeometry_var geometry{element}) {
        KyrDbiDrwConnectorFact::CreateDrwConnector(geometry.get(), KyrIView_var(view).get(), made);
    } else if (KyrIBRepAccess_var access{element}) {
        KyrBaseUnknown_var cell, body;
        access->GetTopoCell(cell);
        access->GetBody(body);
        // A body of polyhedral topology cannot be connected to.
        KyrISpecObject_var viewFeature(view);
        if (!access->IsPolyhedral() && viewFeature && cell) {
            const CntrFactCtx factoryContext(viewFeature.get(), nullptr);
            KyrBaseUnknown* implementation = cell->GetImpl();
            if (implementation->IsAKindOf("KyrGkxObject"))
                KyrDbiDrwConnectorFact::CreateDrwConnector(factoryContext,
                                                           CntrFactTopoSpecZeo(cell.get(), body.get(), 0), made);
            else if (implementation->IsAKindOf("KyrElement"))
                KyrDbiDrwConnectorFact::CreateDrwConnector(
                    factoryContext, CntrFactTopoSpecLgc(cell.get(), body.get(), nullptr), made);
        }
    } else {
        Report("Type de geometrie non supportee");
    }
    if (made) {
        KyrAnnAssociativity record;
        made->GetAssociativity(record);
        KyrAnnConfiguration configuration(-1, 0, 1, 0);
        KyrAssocPosToolbox::DoGetAssociatedAnnGeometryConfiguration(reference, configuration);
        record.SetReal(1, static_cast<double>(configuration.GetVersion()));
        made->SetAssociativity(record);
        KyrCntrUtilities::SetComputeAnn2DGeometryMode(made.get(), 1);
        connector = KyrBaseUnknown_var(made.get());
    }
    return connector ? S_OK : E_FAIL;
}
