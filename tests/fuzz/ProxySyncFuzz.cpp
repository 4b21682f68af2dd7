// Proxy geometry connections as stored, synchronised with the 3D annotation they stand for: the annotation
// linked to 0 to 3 geometries of a product's part (each element of link kind 1 or another, its geometry
// computable or not, its linkable object kept or removed), the proxy's stored component list holding 0 to 4
// datums or foreign features, and its link "IsAProxyOf" (stored through the host's link services) pointing at the
// annotation, at a feature that is no connection, or missing; an element's geometry may lie under a path whose
// first object is no instance (it then keeps no linkable object). Through synchronisations, the pairing table's
// builds and look-ups, the resolution of the targets in the view, the removal of a target, the search of the link
// object of the targets and the break: every synchronisation answers S_OK or E_UNEXPECTED; on S_OK the proxy holds
// exactly one datum per linked element and, without foreign components, a second synchronisation changes nothing;
// a refused one changes no component; the table pairs each element with the component at its position; the
// resolution gives one selection per element that keeps one linkable object, and none without a link; removing
// what is none of the datums answers E_FAIL and changes nothing, and any refused removal changes no component;
// the search finds the annotation's link object, refuses targets under no instance or null, and makes or deletes
// no link object nor element. Once a removal has changed the source, only the answers' kinds are checked.
// (Operation bytes below 64 and element bytes without bit 3 read as they always did.)
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrHvzLinkTechnology.h"
#include "KyrIAnnAssFactory.h"
#include "KyrAnnSelection.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIAnnGeometryConnectionSynchroMediator.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrIBreakExternal.h"
#include "KyrInstantiateComponent.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISynchronizeExternal.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrString.h"
#include "PLMContextualLinkConsumer.h"
#include "PLMIContextualLinkServices.h"

namespace {
std::vector<KyrBaseUnknown*> Components(KyrBaseUnknown* connection) {
    std::vector<KyrBaseUnknown*> components;
    KyrListValKyrBaseUnknown_var list;
    KyrIAnnGeometryConnection_var(connection)->GetGeometries(list);
    for (int i = 1; i <= list.Size(); ++i) components.push_back(list[i] ? list[i]->GetImpl() : nullptr);
    return components;
}

int DatumCount(KyrBaseUnknown* connection) {
    int count = 0;
    KyrListValKyrBaseUnknown_var list;
    KyrIAnnGeometryConnection_var(connection)->GetGeometries(list);
    for (int i = 1; i <= list.Size(); ++i)
        if (KyrIAnnReferencedGeometryDatum_var(list[i].get())) ++count;
    return count;
}

bool HasForeign(KyrBaseUnknown* connection) {
    KyrListValKyrBaseUnknown_var list;
    KyrIAnnGeometryConnection_var(connection)->GetGeometries(list);
    for (int i = 1; i <= list.Size(); ++i)
        if (!KyrIAnnReferencedGeometryDatum_var(list[i].get())) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession input_session;
    TestDrawing& drawing = input_session.drawing;
    FuzzInput input(data, size);

    auto product = KyrPLMStructure::NewReference("P");
    auto part = KyrPLMStructure::NewReference("A");
    auto instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1",
                                                 KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
    const uint8_t setup = input.Take<uint8_t>();
    const int elementCount = setup % 4;
    const int linkMode = (setup >> 2) % 3;  // 0 the annotation, 1 no link, 2 a feature that is no connection

    // The source annotation and its linked elements.
    std::vector<KyrSmartPtr<KyrBRepAccessStandIn>> accesses;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> targets;
    KyrListPtrPLMIOmbVirtualObjectDescriptor list, underInstances;
    std::vector<uint8_t> elementBytes;
    for (int i = 0; i < elementCount; ++i) {
        const uint8_t element = input.Take<uint8_t>();
        elementBytes.push_back(element);
        KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
        KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(i, element, 0)));
        access->AppendCell(vertex.get());
        access->SetCellDimension((element & 2) ? 2 : 0);
        accesses.push_back(access);
        // Bit 3: the geometry lies under the part itself, an object that is no instance.
        const bool underInstance = (element & 8) == 0;
        targets.push_back(KyrPLMStructure::NewDescriptor({underInstance ? instance.get() : part.get()}, access.get()));
        list.Append(targets.back().get());
        if (underInstance) underInstances.Append(targets.back().get());
    }
    const bool anyOutsideInstances = underInstances.Size() != list.Size();
    KyrBaseUnknown_var linkObject;
    {
        KyrListPtrPLMIOmbVirtualObjectDescriptor linked = underInstances;
        std::vector<PLMIOmbVirtualObjectDescriptor_var> spare;
        if (linked.Size() == 0) {
            spare.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, nullptr));
            linked.Append(spare.back().get());
        }
        FUZZ_REQUIRE(KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), linked, linkObject) ==
                     S_OK);
    }
    KyrIAnnAnnotationSet_var set;
    FUZZ_REQUIRE(KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set) == S_OK);
    KyrIAnnAssAnnotation_var annotation;
    FUZZ_REQUIRE(KyrIAnnAssFactory_var(set.get())->CreateDimension(annotation) == S_OK && annotation);
    for (int i = 1; i <= list.Size(); ++i) annotation->AddGeometry(list[i]);
    std::vector<KyrBaseUnknown_var> elements;
    {
        KyrListValKyrBaseUnknown_var geometries;
        KyrIAnnGeometryConnection_var(annotation.get())->GetGeometries(geometries);
        FUZZ_REQUIRE(geometries.Size() == elementCount);
        for (int i = 1; i <= geometries.Size(); ++i) elements.push_back(geometries[i]);
    }
    int resolvable = 0;  // the elements that keep exactly one linkable object
    for (int i = 0; i < elementCount; ++i) {
        auto* element = dynamic_cast<KyrHvrElement*>(elements[i]->GetImpl());
        FUZZ_REQUIRE(element != nullptr);
        if (elementBytes[i] & 1) element->kind = 2 + (elementBytes[i] >> 4);
        if (elementBytes[i] & 4) element->RemoveLinkableObject(1);
        int linkables = 0;
        element->GetLinkableObjectCount(linkables);
        resolvable += linkables == 1;
    }

    // The proxy as stored.
    KyrISpecObject_var proxy = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    FUZZ_REQUIRE(proxy);
    KyrISpecAttrAccess_var access(proxy.get());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
    const int stored = input.Take<uint8_t>() % 5;
    for (int i = 0; i < stored; ++i) {
        const bool foreign = (input.Take<uint8_t>() % 4) == 3;
        KyrISpecObject_var component =
            drawing.Instanciate(foreign ? "AnnGeometryConnection" : "AnnReferencedGeometryDatum", nullptr, false);
        FUZZ_REQUIRE(component);
        FUZZ_REQUIRE(SUCCEEDED(access->SetSpecObject(key, component.get(), access->GetListSize(key) + 1)));
    }
    PLMIOmbVirtualObjectDescriptor_var context = KyrPLMStructure::NewDescriptor({}, nullptr, product.get());
    KyrISpecObject_var stranger = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
    if (linkMode != 1) {
        KyrBaseUnknown* pointedObject = linkMode == 0 ? static_cast<KyrBaseUnknown*>(annotation.get())
                                                      : static_cast<KyrBaseUnknown*>(stranger.get());
        PLMIOmbVirtualObjectDescriptor_var pointed = KyrPLMStructure::NewDescriptor({}, pointedObject, product.get());
        // Stored as the host's link services keep a proxy's link: under its role, value 1.
        void* made = nullptr;
        KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made);
        PLMIContextualLinkServices_var services = KyrAdopt(static_cast<PLMIContextualLinkServices*>(made));
        FUZZ_REQUIRE(services);
        PLMContextualLinkConsumer consumer(proxy.get(), KyrString("IsAProxyOf"), 0);
        FUZZ_REQUIRE(services->CreateContextualLink(consumer, pointed.get(), context.get(), 1, nullptr, nullptr,
                                                    nullptr) == S_OK);
    }
    bool linked = linkMode == 0;
    bool disturbed = false;  // a removal of a target has changed the source
    auto LinkObjectCount = [&] { return KyrHvzLinkTechnology::LinkObjectsOf(product.get()).size(); };

    KyrISynchronizeExternal_var synchronize(proxy.get());
    KyrIAnnGeometryConnectionSynchroMediator_var mediator(proxy.get());
    FUZZ_REQUIRE(synchronize && mediator);
    const int operations = 1 + input.Take<uint8_t>() % 4;
    for (int op = 0; op < operations; ++op) {
        const uint8_t byte = input.Take<uint8_t>();
        const uint8_t which = byte % 4;
        const bool further = (byte & 0x40) != 0;  // the removal of a target, the search of the link object
        const std::vector<KyrBaseUnknown*> before = Components(proxy.get());
        if (which == 3 && further) {
            // Removes the component at a position (one past the last: a datum that is none of the proxy's).
            KyrIAnnGeometryConnectionServices_var services(proxy.get());
            FUZZ_REQUIRE(services);
            const size_t position = (byte >> 4) & 3;
            KyrBaseUnknown* component = position < before.size() ? before[position] : stranger.get();
            const int count = KyrIAnnGeometryConnection_var(proxy.get())->GetComponentCount();
            const int assemblyElements = KyrHvzLinkTechnology::LiveAssemblyElements();
            const HRESULT status =
                component ? services->RemoveTarget(component, KyrBaseUnknown_var(drawing.view.get()), "AnnDimension")
                          : S_OK;
            FUZZ_REQUIRE(status == S_OK || status == E_FAIL || status == E_UNEXPECTED);
            if (component && count != 1 && !KyrIAnnReferencedGeometryDatum_var(component))
                FUZZ_REQUIRE(status == E_FAIL);
            if (component && count != 1 && component == stranger.get()) FUZZ_REQUIRE(status == E_FAIL);
            if (status == E_FAIL)
                FUZZ_REQUIRE(KyrHvzLinkTechnology::LiveAssemblyElements() == assemblyElements);
            if (status != S_OK) FUZZ_REQUIRE(Components(proxy.get()) == before);
            if (status != E_FAIL) disturbed = true;
        } else if (which == 1 && further) {
            // The link object of the elements' geometries, with a target under no instance or a null one.
            KyrListPtrPLMIOmbVirtualObjectDescriptor searched = (byte & 0x10) ? list : underInstances;
            const bool withNull = (byte & 0x20) != 0;
            if (withNull) searched.Append(nullptr);
            const size_t linkObjects = LinkObjectCount();
            const int assemblyElements = KyrHvzLinkTechnology::LiveAssemblyElements();
            KyrBaseUnknown_var found;
            const HRESULT status =
                KyrAnnHvzToolbox::RetrieveHvz(KyrIPLMNavReference_var(product.get()).get(), searched, found);
            FUZZ_REQUIRE(status == S_OK || status == S_FALSE || status == E_UNEXPECTED);
            FUZZ_REQUIRE((status == S_OK) == (found != nullptr));
            if (!disturbed) {
                if (withNull || ((byte & 0x10) && anyOutsideInstances)) {
                    FUZZ_REQUIRE(status == E_UNEXPECTED);
                } else if (underInstances.Size() == 0) {
                    FUZZ_REQUIRE(status == S_FALSE);
                } else {
                    FUZZ_REQUIRE(status == S_OK && found->GetImpl() == linkObject->GetImpl());
                }
            }
            FUZZ_REQUIRE(LinkObjectCount() == linkObjects);
            FUZZ_REQUIRE(KyrHvzLinkTechnology::LiveAssemblyElements() == assemblyElements);
            FUZZ_REQUIRE(Components(proxy.get()) == before);
        } else if (which == 0) {
            const bool foreignBefore = HasForeign(proxy.get());
            const HRESULT status = synchronize->SynchronizeExternal();
            FUZZ_REQUIRE(status == S_OK || status == E_UNEXPECTED);
            if (!linked) FUZZ_REQUIRE(status == E_UNEXPECTED && Components(proxy.get()) == before);
            if (status == S_OK && !disturbed) {
                FUZZ_REQUIRE(DatumCount(proxy.get()) == elementCount);
                if (!foreignBefore) {
                    const std::vector<KyrBaseUnknown*> after = Components(proxy.get());
                    FUZZ_REQUIRE(synchronize->SynchronizeExternal() == S_OK);
                    FUZZ_REQUIRE(Components(proxy.get()) == after);
                }
            }
        } else if (which == 1) {
            const HRESULT status = mediator->BuildAssociations();
            FUZZ_REQUIRE(status == S_OK || status == E_UNEXPECTED);
            if (!disturbed) FUZZ_REQUIRE(status == (linked ? S_OK : E_UNEXPECTED));
            for (int i = 0; i < elementCount && !disturbed; ++i) {
                KyrBaseUnknown_var paired = mediator->IsAssociatedTo(elements[i]);
                if (!linked || i >= static_cast<int>(before.size())) {
                    FUZZ_REQUIRE(!paired);
                } else {
                    FUZZ_REQUIRE(paired && paired->GetImpl() == before[i]);
                    KyrBaseUnknown_var back = mediator->WasAssociatedTo(paired);
                    FUZZ_REQUIRE(back && back->GetImpl() == elements[i]->GetImpl());
                }
            }
            FUZZ_REQUIRE(Components(proxy.get()) == before);
        } else if (which == 3) {
            KyrIAnnGeometryConnectionServices_var services(proxy.get());
            FUZZ_REQUIRE(services);
            KyrListPtrKyrAnnSelection selections;
            const HRESULT status =
                services->ResolveTargets(KyrIAnn2DPresentationContext_var(drawing.view.get()), selections);
            const int resolved = selections.Size();
            for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
            if (linked && !disturbed) FUZZ_REQUIRE(status == S_OK && resolved == resolvable);
            if (!linked) FUZZ_REQUIRE(status != S_OK && resolved == 0);
            FUZZ_REQUIRE(Components(proxy.get()) == before);
        } else {
            KyrIBreakExternal_var breaking(proxy.get());
            FUZZ_REQUIRE(breaking);
            breaking->BreakExternal();
            FUZZ_REQUIRE(Components(proxy.get()) == before);
            linked = false;
        }
    }
    return 0;
}
