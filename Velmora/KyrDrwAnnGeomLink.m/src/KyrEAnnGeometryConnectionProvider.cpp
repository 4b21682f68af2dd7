#include "KyrEAnnGeometryConnectionProvider.h"

#include <cstring>

#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIPLMNavInstance.h"
#include "KyrIPLMNavReference.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrEAnnGeometryConnectionProvider, CacheExtension, KyrBaseUnknown, "PCCMemPdmxReference");
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionProvider");

namespace {
const char* const kOutOfContext =
    "CreateGeometryConnection basique utilisé dans un autre context que les Annotations d'Assemblage.";
const char* const kNotForDimensions =
    "On est pas censé créer la Geometry connection via cette API pour les Dimension";

typedef HRESULT (KyrIAnnAssFactory::*Creation)(KyrIAnnAssAnnotation_var&);
struct TypeCreation {
    const char* name;
    Creation create;
};
// The annotation types a connection is made for, compared exactly in this order.
const TypeCreation kCreations[] = {
    {"AnnDatumTarget", &KyrIAnnAssFactory::CreateDatumTarget},
    {"AnnDatumFeature", &KyrIAnnAssFactory::CreateDatumFeature},
    {"AnnRoughness", &KyrIAnnAssFactory::CreateRoughness},
    {"AnnGDT", &KyrIAnnAssFactory::CreateGDT},
    {"AnnCoordDimension", &KyrIAnnAssFactory::CreateCoordDimension},
    {"AnnDimension", &KyrIAnnAssFactory::CreateDimension},
    {"AnnBalloon", &KyrIAnnAssFactory::CreateBalloon},
    {"AnnText", &KyrIAnnAssFactory::CreateText},
    {"AnnWelding", &KyrIAnnAssFactory::CreateWelding},
    {"AnnTable", &KyrIAnnAssFactory::CreateTable},
    {"AnnArrow", &KyrIAnnAssFactory::CreateArrow},
    {"Ann2DSymbol", &KyrIAnnAssFactory::Create2DSymbol},
    {"AnnIndicatorEdge", &KyrIAnnAssFactory::CreateIndicatorEdge},
};

// The target descriptor of every selection, in order (held by the caller's list). False on a null selection.
bool CollectTargets(const KyrListPtrKyrAnnSelection& selections, std::vector<PLMIOmbVirtualObjectDescriptor_var>& held,
                    KyrListPtrPLMIOmbVirtualObjectDescriptor& targets) {
    for (int i = 1; i <= selections.Size(); ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!KyrCheckPointer(selection, KYR_CHECK_NULL_HANDLER)) return false;
        PLMIOmbVirtualObjectDescriptor_var target;
        selection->GetTarget(target);
        held.push_back(target);
        targets.Append(target.get());
    }
    return true;
}

// The reference's link object for the targets and its annotation set, found or made.
bool LinkObjectAndSet(KyrIPLMNavReference* reference, const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets,
                      KyrIAnnAnnotationSet_var& set) {
    KyrBaseUnknown_var linkObject;
    if (KyrAnnHvzToolbox::RetrieveHvz(reference, targets, linkObject) != S_OK)
        KyrAnnHvzToolbox::CreateHvz(reference, targets, linkObject);
    if (!KyrCheckPointer(linkObject, KYR_CHECK_NULL_HANDLER)) return false;
    if (KyrAnnHvzToolbox::RetrieveAnnAssAnnotationSetFeature(linkObject.get(), set) != S_OK)
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
    return KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER);
}

void AddGeometries(KyrIAnnAssAnnotation* annotation, const KyrListPtrPLMIOmbVirtualObjectDescriptor& targets) {
    // The answers are not looked at: a geometry that cannot be linked leaves the others linked.
    for (int i = 1; i <= targets.Size(); ++i) annotation->AddGeometry(targets[i]);
}
}  // namespace

HRESULT KyrEAnnGeometryConnectionProvider::CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                                                            KyrBaseUnknown_var proxyProvider,
                                                            PLMIOmbVirtualObjectDescriptor_var context,
                                                            PLMIOmbVirtualObjectDescriptor_var providerDescriptor,
                                                            PLMIOmbVirtualObjectDescriptor_var& annotationDescriptor) {
    annotationDescriptor = nullptr;
    if (!KyrCheckPointer(providerDescriptor, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // Where along the descriptor the provider is answered tells where the product reference is.
    int first = 0, second = 0, third = 0;
    providerDescriptor->Analyze(IID_KyrIAnnGeometryConnectionProvider, first, second, third);
    KyrIPLMNavReference_var reference;
    if (third) {
        void* bound = nullptr;
        providerDescriptor->GetLeafObject(IID_KyrBaseUnknown, &bound);
        KyrBaseUnknown_var leaf = KyrAdopt(static_cast<KyrBaseUnknown*>(bound));
        reference = KyrIPLMNavReference_var(leaf.get());
    } else if (first && !second) {
        KyrListValKyrBaseUnknown_var path;
        providerDescriptor->GetPath(path);
        if (!KyrCheckBool(path.Size() > 0, "")) return E_UNEXPECTED;
        KyrIPLMNavInstance_var instance(path[1].get());
        if (!KyrCheckPointer(instance, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrBaseUnknown_var instantiated;
        instance->GetInstantiatedReference(instantiated);
        reference = KyrIPLMNavReference_var(instantiated.get());
    }
    if (!context || !proxyProvider || !reference) {
        KyrReportInternalCheck("", kOutOfContext, kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }

    std::vector<PLMIOmbVirtualObjectDescriptor_var> held;
    KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
    if (!CollectTargets(selections, held, targets)) return E_UNEXPECTED;
    KyrIAnnAnnotationSet_var set;
    if (!LinkObjectAndSet(reference.get(), targets, set)) return E_UNEXPECTED;

    KyrIAnnAssFactory_var factory(set.get());
    KyrIAnnAssAnnotation_var annotation;
    if (factory && typeName) {
        for (const TypeCreation& creation : kCreations) {
            if (std::strcmp(typeName, creation.name) != 0) continue;
            // Dimensions are meant to come through the dimension form: said, and made all the same.
            if (creation.create == &KyrIAnnAssFactory::CreateDimension)
                KyrReportInternalCheck("", kNotForDimensions, kyrCheckSource, __LINE__);
            ((*factory).*creation.create)(annotation);
            break;
        }
    }
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    AddGeometries(annotation.get(), targets);

    PLMIOmbVirtualObjectDescriptor_var copy;
    const HRESULT copied =
        KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(providerDescriptor.get(), copy);
    if (!KyrCheckBool(SUCCEEDED(copied), "") || !KyrCheckPointer(copy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(copy->SetLeafObject(annotation.get())), "")) return E_UNEXPECTED;
    annotationDescriptor = copy;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionProvider::CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                                                            KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                                                            KyrBaseUnknown* providerDescriptor,
                                                            KyrIAnnGeometryConnection_var& connection) {
    connection = nullptr;
    KyrIAnnGeometryConnectionProxyProvider_var proxies(proxyProvider);
    PLMIOmbVirtualObjectDescriptor_var contextDescriptor(context);
    PLMIOmbVirtualObjectDescriptor_var described(providerDescriptor);
    if (!KyrCheckPointer(proxies, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(contextDescriptor, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(described, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Its status is not looked at: without an annotation descriptor the proxy provider refuses.
    PLMIOmbVirtualObjectDescriptor_var annotation;
    CreateConnection(typeName, selections, KyrBaseUnknown_var(proxyProvider), contextDescriptor, described,
                     annotation);
    KyrIAnnGeometryConnection_var proxy;
    if (!KyrCheckBool(proxies->CreateProxy(annotation.get(), contextDescriptor.get(), proxy) == S_OK, ""))
        return E_UNEXPECTED;
    if (!KyrCheckPointer(proxy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    connection = proxy;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionProvider::ModifyConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                                                            KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                                                            KyrBaseUnknown* providerDescriptor,
                                                            KyrBaseUnknown* connection) {
    PLMIOmbVirtualObjectDescriptor_var contextDescriptor(context);
    PLMIOmbVirtualObjectDescriptor_var described(providerDescriptor);
    if (!KyrCheckPointer(proxyProvider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(contextDescriptor, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(described, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var annotation;
    CreateConnection(typeName, selections, KyrBaseUnknown_var(proxyProvider), contextDescriptor, described,
                     annotation);
    KyrIAnnGeometryConnection_var proxy(connection);
    if (!KyrCheckBool(KyrAnnGeomProxifyToolbox::ModifyProxy(annotation.get(), contextDescriptor.get(), proxyProvider,
                                                            proxy.get()) == S_OK,
                      ""))
        return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionProvider::CreateDimensionConnection(KyrDrwDimType,
                                                                     const KyrListPtrKyrAnnSelection& selections,
                                                                     const KyrIDrwConnector_var[3],
                                                                     const KyrAnnDescription&, int& flag,
                                                                     KyrIAnnGeometryConnection_var& connection) {
    flag = -1;
    connection = nullptr;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> held;
    KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
    if (!CollectTargets(selections, held, targets)) return E_UNEXPECTED;
    KyrIPLMNavReference_var reference(GetImpl());
    if (!KyrCheckPointer(reference, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnAnnotationSet_var set;
    if (!LinkObjectAndSet(reference.get(), targets, set)) return E_UNEXPECTED;
    KyrIAnnAssFactory_var factory(set.get());
    if (!KyrCheckPointer(factory, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnAssAnnotation_var annotation;
    factory->CreateDimension(annotation);
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    AddGeometries(annotation.get(), targets);
    KyrIAnnGeometryConnection_var made(annotation.get());
    if (!KyrCheckPointer(made, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    connection = made;
    flag = 1;
    return S_OK;
}
