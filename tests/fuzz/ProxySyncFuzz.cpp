// Proxy geometry connections as stored, synchronised with the 3D annotation they stand for: the annotation
// linked to 0 to 3 geometries of a product's part (each element of link kind 1 or another, its geometry
// computable or not, its linkable object kept or removed), the proxy's stored component list holding 0 to 4
// datums or foreign features, and its link "IsAProxyOf" (stored through the host's link services) pointing at the
// annotation, at a feature that is no connection, or missing. Through synchronisations, the pairing table's builds and look-ups, the resolution of the
// targets in the view and the break: every synchronisation answers S_OK or E_UNEXPECTED; on S_OK the proxy holds
// exactly one datum per linked element and, without foreign components, a second synchronisation changes nothing;
// a refused one changes no component; the table pairs each element with the component at its position; the
// resolution gives one selection per element that keeps one linkable object, and none without a link.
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
    KyrListPtrPLMIOmbVirtualObjectDescriptor list;
    std::vector<uint8_t> elementBytes;
    for (int i = 0; i < elementCount; ++i) {
        const uint8_t element = input.Take<uint8_t>();
        elementBytes.push_back(element);
        KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
        KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(i, element, 0)));
        access->AppendCell(vertex.get());
        access->SetCellDimension((element & 2) ? 2 : 0);
        accesses.push_back(access);
        targets.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, access.get()));
        list.Append(targets.back().get());
    }
    KyrBaseUnknown_var linkObject;
    {
        KyrListPtrPLMIOmbVirtualObjectDescriptor linked = list;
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

    KyrISynchronizeExternal_var synchronize(proxy.get());
    KyrIAnnGeometryConnectionSynchroMediator_var mediator(proxy.get());
    FUZZ_REQUIRE(synchronize && mediator);
    const int operations = 1 + input.Take<uint8_t>() % 4;
    for (int op = 0; op < operations; ++op) {
        const uint8_t which = input.Take<uint8_t>() % 4;
        const std::vector<KyrBaseUnknown*> before = Components(proxy.get());
        if (which == 0) {
            const bool foreignBefore = HasForeign(proxy.get());
            const HRESULT status = synchronize->SynchronizeExternal();
            FUZZ_REQUIRE(status == S_OK || status == E_UNEXPECTED);
            if (!linked) FUZZ_REQUIRE(status == E_UNEXPECTED && Components(proxy.get()) == before);
            if (status == S_OK) {
                FUZZ_REQUIRE(DatumCount(proxy.get()) == elementCount);
                if (!foreignBefore) {
                    const std::vector<KyrBaseUnknown*> after = Components(proxy.get());
                    FUZZ_REQUIRE(synchronize->SynchronizeExternal() == S_OK);
                    FUZZ_REQUIRE(Components(proxy.get()) == after);
                }
            }
        } else if (which == 1) {
            const HRESULT status = mediator->BuildAssociations();
            FUZZ_REQUIRE(status == (linked ? S_OK : E_UNEXPECTED));
            for (int i = 0; i < elementCount; ++i) {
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
            if (linked) FUZZ_REQUIRE(status == S_OK && resolved == resolvable);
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
