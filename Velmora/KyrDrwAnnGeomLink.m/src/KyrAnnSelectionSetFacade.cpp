/*
 * Turns a list of annotation selections into a facade that creates or modifies geometry
 * connections for them. s_CreateInstance reads the selections one by one, checks that they fit
 * together, classes the set as local, external or hybrid, and stores a provider, a proxy provider
 * and a context descriptor beside the list. The create and modify calls start with
 * ResolveProvider, which turns the stored provider into the object that does the work. For
 * external sets, the dimension variant of CreateGeometryConnection also builds a proxy and copies
 * the dimension sides to it.
 */
#include "KyrAnnSelectionSetFacade.h"

#include <new>

#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrIAlias.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrILinkableObject.h"
#include "KyrIPLMComponent.h"
#include "KyrIPLMNavInstance.h"
#include "KyrIPnxObject.h"
#include "KyrIProperty.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "KyrPLMComponentInterfacesServices.h"
#include "KyrSysSettingRepository.h"
#include "KyrTrace.h"
#include "PLMIOmbVirtualObjectDescriptorFactory.h"

KyrImplementClass(KyrAnnSelectionSetFacade, Implementation, KyrBaseUnknown, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade");

KyrTrace g_annExpert("Ann_Expert", "Annotation expert", 0, "STDERR", 1024);

// What one selection tells of the set.
struct SelectionInfo {
    // Holds 0 until ReadSelectionInfo succeeds.
    int kind = 0;  // 1 local, 2 external
    KyrIAnn2DPresentationContext_var view;
    KyrBaseUnknown_var targetRoot;  // null without target descriptor
    // Either can be null: a selection without target counts as local, and one without context is
    // simply not contextual.
    PLMIOmbVirtualObjectDescriptor_var context, target;
};

// The structure root of a descriptor as a product component; null when none.
KyrIPLMComponent_var RootOf(PLMIOmbVirtualObjectDescriptor* descriptor) {
    KyrBaseUnknown_var root;
    if (descriptor) descriptor->GetRootObject(root);
    return KyrIPLMComponent_var(root.get());
}

// The root a view is seen from: its product component, else (outside a product) its document.
KyrBaseUnknown_var ViewRootOf(KyrIAnn2DPresentationContext* view, bool& failed) {
    // The flag marks a view without the linkable interface. A null document leaves it false, so
    // the caller has to test the returned root as well.
    failed = false;
    KyrIPLMComponent_var component;
    if (SUCCEEDED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(view, component)))
        return KyrBaseUnknown_var(component.get());
    KyrILinkableObject_var linkable(view);
    if (!KyrCheckPointer(linkable, KYR_CHECK_NULL_HANDLER)) {
        failed = true;
        return nullptr;
    }
    return KyrAdopt(linkable->GetDocument());
}

// Reads one selection; every output is written only on success.
HRESULT ReadSelectionInfo(KyrAnnSelection* selection, SelectionInfo& info) {
    info = SelectionInfo();
    if (!KyrCheckPointer(selection, "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view(selection->GetView());
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    bool failed = false;
    KyrBaseUnknown_var viewRoot = ViewRootOf(view.get(), failed);
    if (failed || !KyrCheckPointer(viewRoot, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    PLMIOmbVirtualObjectDescriptor_var context, target;
    selection->GetContextVOD(context);
    selection->GetTarget(target);
    KyrIPLMComponent_var contextRoot;
    if (context) {
        contextRoot = RootOf(context.get());
        if (!KyrCheckPointer(contextRoot, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrBaseUnknown_var representation;
        const HRESULT found = KyrAnnObjectDescriptorToolbox::RetrieveRepRefFromVOD(context.get(), representation);
        if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
        if (!KyrCheckPointer(representation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // The context has to end in the very representation, or document, from which the view is
        // seen.
        if (!KyrCheckBool(representation->IsEqual(viewRoot.get()), "")) return E_UNEXPECTED;
    }
    KyrIPLMComponent_var targetRoot;
    KyrBaseUnknown_var targetRepresentation;
    if (target) {
        targetRoot = RootOf(target.get());
        if (!KyrCheckPointer(targetRoot, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // A publication is external: it has no representation of its own.
        if (!KyrAnnObjectDescriptorToolbox::IsPublication(target.get())) {
            const HRESULT found =
                KyrAnnObjectDescriptorToolbox::RetrieveRepRefFromVOD(target.get(), targetRepresentation);
            if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
            if (!KyrCheckPointer(targetRepresentation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        }
        if (contextRoot && !KyrCheckBool(targetRoot->IsEqual(contextRoot.get()), "")) return E_UNEXPECTED;
    }
    // Local means no target, or a target in the view's own representation. A target in another
    // representation is external, and so is a publication, whose representation was left null
    // above.
    info.kind = (!target || (targetRepresentation && targetRepresentation->IsEqual(viewRoot.get()))) ? 1 : 2;
    info.view = view;
    info.targetRoot = KyrBaseUnknown_var(targetRoot.get());
    info.context = context;
    info.target = target;
    return S_OK;
}

// The name of an object in traces: its alias, else its name, else "### Unknown ###".
KyrUnicodeString DisplayName(KyrBaseUnknown* object) {
    // An object with an alias interface gives its alias even if that is empty; the name is not
    // tried afterwards.
    if (KyrIAlias_var alias{object}) return alias->GetAlias();
    if (KyrIPnxObject_var named{object}) return named->GetName();
    return KyrUnicodeString("### Unknown ###");
}

// The descriptor factory of the session; null when none.
PLMIOmbVirtualObjectDescriptorFactory_var DescriptorFactory() {
    void* made = nullptr;
    KyrInstantiateComponent("PLMOmbVirtualObjectDescriptorFactory", IID_PLMIOmbVirtualObjectDescriptorFactory,
                            &made);
    return KyrAdopt(static_cast<PLMIOmbVirtualObjectDescriptorFactory*>(made));
}

PLMIOmbVirtualObjectDescriptor_var NewDescriptor(PLMIOmbVirtualObjectDescriptorFactory* factory) {
    PLMIOmbVirtualObjectDescriptor_var made;
    if (factory) factory->CreateDescriptor(made);
    return made;
}

// Whether connections of external sets are located with the selections' context: the setting
// "EngineeringConnectionLocation" of "KyrTlvToolsOptions" is 1 (0 when missing).
bool LocatedWithContext() {
    KyrSysSettingRepository* repository = KyrSysSettingRepository::GetRepository("KyrTlvToolsOptions");
    int value = 0;
    // Fewer than one value read counts as a missing setting, so the answer is false.
    if (!repository || repository->ReadSetting("EngineeringConnectionLocation", &value, 1) < 1) return false;
    return value == 1;
}

// The provider of an external set: a descriptor of the first mutual father of the targets, by the path of the
// first target down to (not including) the first instance the mutual father aggregates; null after a report.
KyrBaseUnknown_var ExternalProvider(const KyrDibTraAutoInOutAndIndent& scope, KyrListValKyrBaseUnknown_var fathers,
                                    const SelectionInfo& first, PLMIOmbVirtualObjectDescriptorFactory* factory) {
    // Adding the context can move the mutual father further up, because it must then be shared by
    // the context as well as the targets. The list is a by-value parameter, so the caller's list
    // does not grow.
    if (LocatedWithContext()) fathers.Append(KyrBaseUnknown_var(first.context.get()));
    KyrBaseUnknown_var mutualFather;
    KyrAnnObjectDescriptorToolbox::GetFirstMutualFather(fathers, mutualFather);
    if (!KyrCheckPointer(mutualFather, KYR_CHECK_NULL_HANDLER)) return nullptr;
    g_annExpert.TraPrint("%sSelections first mutual father is : %s\n", scope.Indentation(),
                         DisplayName(mutualFather.get()).ConvertToChar());
    PLMIOmbVirtualObjectDescriptor_var provider = NewDescriptor(factory);
    if (!KyrCheckPointer(provider, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrListValKyrBaseUnknown_var path, retained;
    first.target->GetPath(path);
    // With a path i1, i2, i3 aggregated by R0, R1, R2 and the mutual father R2, the loop keeps i1,
    // i2 and stops at i3. ResolveProvider later takes the reference instantiated by the last kept
    // instance. An element without aggregating reference is reported and left out of the kept
    // path.
    for (int i = 1; i <= path.Size(); ++i) {
        KyrIPLMNavInstance_var instance(path[i].get());
        KyrBaseUnknown_var aggregating;
        if (instance) instance->GetAggregatingReference(aggregating);
        if (!KyrCheckPointer(aggregating, KYR_CHECK_NULL_HANDLER)) continue;
        if (aggregating->IsEqual(mutualFather.get())) break;
        retained.Append(path[i]);
    }
    provider->SetPath(retained);
    // The mutual father is the top of the structure when the first instance is already aggregated
    // by it. No path can designate it then, so it becomes the leaf object, and ResolveProvider
    // finds it there.
    if (retained.Size() == 0) provider->SetLeafObject(mutualFather.get());
    g_annExpert.TraPrint("%sIdentified Connexion Provider is : %s\n", scope.Indentation(), "");
    return KyrBaseUnknown_var(provider.get());
}
}  // namespace

// Builds the facade in stages: read the first selection as the yardstick, compare the others with
// it, choose the provider, then make the context descriptor. Any failure returns null, and no
// facade has been allocated by then. The caller receives the new object as a raw pointer and is
// the one to release it.
KyrIAnnSelectionSetFacade* KyrAnnSelectionSetFacade::s_CreateInstance(const KyrListPtrKyrAnnSelection& selections) {
    const int count = selections.Size();
    if (!KyrCheckBool(count >= 1, "")) return nullptr;
    KyrDibTraAutoInOutAndIndent scope(g_annExpert, "KyrAnnSelectionSetFacade::s_CreateInstance");
    g_annExpert.TraPrint("Working on %d selections\n", count);

    KyrAnnSelection* first = selections[1];
    if (!KyrCheckPointer(first, "")) return nullptr;
    SelectionInfo firstInfo;
    if (!KyrCheckBool(SUCCEEDED(ReadSelectionInfo(first, firstInfo)), "") ||
        !KyrCheckBool(firstInfo.kind == 1 || firstInfo.kind == 2, ""))
        return nullptr;
    // Starts as the kind of the first selection, 1 or 2, and becomes 3 as soon as another kind
    // joins.
    int setType = firstInfo.kind;
    KyrListValKyrBaseUnknown_var fathers;
    // Collects the targets whose mutual father may be needed. The list is used for purely external
    // sets alone, so it can stay empty when the first selection is local.
    if (firstInfo.kind == 2 && firstInfo.target) fathers.Append(KyrBaseUnknown_var(firstInfo.target.get()));

    g_annExpert.TraPrint("%sSelection #1 : Context : %s\n", scope.Indentation(), "");
    if (firstInfo.context) {
        KyrIPLMComponent_var contextRoot = RootOf(firstInfo.context.get());
        if (!KyrCheckPointer(contextRoot, KYR_CHECK_NULL_HANDLER)) return nullptr;
        g_annExpert.TraPrint("%sSelection #1 : context root is : %s\n", scope.Indentation(),
                             DisplayName(contextRoot.get()).ConvertToChar());
    }
    g_annExpert.TraPrint("%sSelection #1 : Target  : %s\n", scope.Indentation(), "");

    // The lists are 1-based and the first selection has been read above, so a set of one skips
    // this loop.
    for (int i = 2; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!selection) return nullptr;
        SelectionInfo info;
        if (FAILED(ReadSelectionInfo(selection, info))) {
            g_annExpert.TraPrint("%sERROR : Failed to retrieve informations from the selection\n",
                                 scope.Indentation());
            return nullptr;
        }
        if (info.kind != 1 && info.kind != 2) {
            g_annExpert.TraPrint("%sERROR : Unexpected selection type\n", scope.Indentation());
            return nullptr;
        }
        // Roots are compared when both selections have a target; a selection without one fits any
        // root.
        if (firstInfo.targetRoot && info.targetRoot && !firstInfo.targetRoot->IsEqual(info.targetRoot.get())) {
            g_annExpert.TraPrint("%sERROR : Unexpected selection root\n", scope.Indentation());
            return nullptr;
        }
        if (!info.view || !info.view->IsEqual(firstInfo.view.get())) {
            g_annExpert.TraPrint("%sERROR : Selections must have the same View\n", scope.Indentation());
            return nullptr;
        }
        // A selection without context passes even if the first one has a context; the facade goes
        // by the context of the first.
        if (info.context && info.context->Compare(firstInfo.context.get()) != 0) {
            g_annExpert.TraPrint("%sERROR : Selection must have the same context\n", scope.Indentation());
            return nullptr;
        }
        // Kinds 2, 2, 1 give 2, 2, 3. Once at 3 the type stays there, whatever follows.
        if (setType != 3 && setType != info.kind) setType = 3;
        // Tested after the type is updated, so that the selection that makes the set hybrid is
        // itself covered.
        if (info.context && setType == 3) {
            g_annExpert.TraPrint("%sERROR : Hybrid selection must not be contextual\n", scope.Indentation());
            return nullptr;
        }
        if (firstInfo.kind == 2 && info.target) fathers.Append(KyrBaseUnknown_var(info.target.get()));
        g_annExpert.TraPrint("%sSelection #%d : Context : %s\n", scope.Indentation(), i, "");
        g_annExpert.TraPrint("%sSelection #%d : Target  : %s\n", scope.Indentation(), i, "");
    }

    PLMIOmbVirtualObjectDescriptorFactory_var factory = DescriptorFactory();
    if (!KyrCheckPointer(factory, KYR_CHECK_NULL_HANDLER)) return nullptr;

    KyrBaseUnknown_var provider;
    // An external set whose first selection has no context goes to the other branch, together with
    // local and hybrid sets, and gets its connection from the view.
    if (setType == 2 && firstInfo.context && firstInfo.target) {
        provider = ExternalProvider(scope, fathers, firstInfo, factory.get());
        if (!provider) return nullptr;
    } else {
        // The view provides the connection: itself outside a product, a descriptor of it inside one.
        KyrIPLMComponent_var component;
        if (FAILED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(firstInfo.view.get(), component))) {
            // Stored as a plain object and not as a descriptor. ResolveProvider tells the two
            // cases apart by that.
            provider = KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(firstInfo.view.get()));
        } else {
            if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) return nullptr;
            PLMIOmbVirtualObjectDescriptor_var descriptor = NewDescriptor(factory.get());
            if (!KyrCheckPointer(descriptor, KYR_CHECK_NULL_HANDLER)) return nullptr;
            descriptor->SetLeafObject(firstInfo.view.get());
            provider = KyrBaseUnknown_var(descriptor.get());
        }
    }
    if (!provider) {
        KyrReportInternalCheck("", "Failed to retrieve a valid provider", kyrCheckSource, __LINE__);
        return nullptr;
    }

    // The facade's context: a descriptor of the view, in the first selection's context when it has one.
    PLMIOmbVirtualObjectDescriptor_var context;
    // The leaf object is replaced further down, so a copy is taken; otherwise the selection's own
    // context descriptor would be changed.
    if (firstInfo.context) {
        const HRESULT copied =
            KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(firstInfo.context.get(), context);
        if (!KyrCheckBool(SUCCEEDED(copied), "") || !KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER))
            return nullptr;
    } else {
        context = NewDescriptor(factory.get());
        if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return nullptr;
    }
    if (!KyrCheckBool(SUCCEEDED(context->SetLeafObject(firstInfo.view.get())), "")) return nullptr;

    // May be null, when the view does not provide proxies. That is no error:
    // CreateGeometryConnection then hands out the connection itself.
    KyrIAnnGeometryConnectionProxyProvider_var proxyProvider(firstInfo.view.get());

    // The non-throwing form returns null when memory runs out, which keeps the rule that failures
    // show as a null result.
    auto* facade = new (std::nothrow) KyrAnnSelectionSetFacade;
    if (!KyrCheckPointer(facade, "")) return nullptr;
    facade->_setType = setType;
    facade->_provider = provider;
    facade->_proxyProvider = KyrBaseUnknown_var(proxyProvider.get());
    facade->_contextDescriptor = KyrBaseUnknown_var(context.get());
    // Copies the list of pointers; the facade works on the same selection objects as the caller.
    facade->_selections = selections;
    return facade;
}

// Lets go of the members in the reverse order of their assignment in s_CreateInstance.
KyrAnnSelectionSetFacade::~KyrAnnSelectionSetFacade() {
    _selections = KyrListPtrKyrAnnSelection();
    _contextDescriptor = nullptr;
    _proxyProvider = nullptr;
    _provider = nullptr;
}

void* KyrAnnSelectionSetFacade::QueryOwnInterface(const KyrIID& iid) {
    // The cast comes before the conversion to void*, so the pointer is that of the interface part,
    // which need not have the same address as the object.
    if (iid == IID_KyrIAnnSelectionSetFacade) return static_cast<KyrIAnnSelectionSetFacade*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

// Finds the object that creates connections. A provider that is no descriptor is asked directly,
// and the descriptor output stays null. A descriptor is handed back as well and leads either to
// its leaf object or to the reference at the end of its path. After a failure the descriptor
// output can already be set, so callers must go by the status.
HRESULT KyrAnnSelectionSetFacade::ResolveProvider(KyrIAnnGeometryConnectionProvider_var& provider,
                                                  KyrBaseUnknown_var& descriptor) const {
    provider = nullptr;
    descriptor = nullptr;
    if (!KyrCheckPointer(_provider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var described(_provider.get());
    if (!described) {
        provider = KyrIAnnGeometryConnectionProvider_var(_provider.get());
    } else {
        descriptor = _provider;
        int hasPath = 0, designates = 0, answers = 0;
        // Tells whether the descriptor has a path, whether it designates a leaf object, and
        // whether that answers to the provider interface. A leaf that does not answer matches
        // neither branch, so the provider stays null and the check at the end refuses it.
        described->Analyze(IID_KyrIAnnGeometryConnectionProvider, hasPath, designates, answers);
        if (designates && answers) {
            void* bound = nullptr;
            described->GetLeafObject(IID_KyrBaseUnknown, &bound);
            KyrBaseUnknown_var object = KyrAdopt(static_cast<KyrBaseUnknown*>(bound));
            provider = KyrIAnnGeometryConnectionProvider_var(object.get());
        } else if (hasPath && !designates) {
            KyrListValKyrBaseUnknown_var path;
            described->GetPath(path);
            if (!KyrCheckBool(path.Size() > 0, "")) return E_UNEXPECTED;
            // The list is 1-based, so the size is the index of the last instance. The check before
            // it keeps an empty path from being read at position 0.
            KyrIPLMNavInstance_var last(path[path.Size()].get());
            if (!KyrCheckPointer(last, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
            KyrBaseUnknown_var reference;
            last->GetInstantiatedReference(reference);
            provider = KyrIAnnGeometryConnectionProvider_var(reference.get());
        }
    }
    if (!KyrCheckPointer(provider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// Hands the stored selections, proxy provider and context descriptor to the provider and returns
// its status unchanged. No proxy is made here; the proxy provider is passed on instead.
HRESULT KyrAnnSelectionSetFacade::CreateGeometryConnection(const char* typeName,
                                                           KyrIAnnGeometryConnection_var& connection) {
    connection = nullptr;
    KyrIAnnGeometryConnectionProvider_var provider;
    KyrBaseUnknown_var descriptor;
    HRESULT status = ResolveProvider(provider, descriptor);
    if (FAILED(status)) return status;
    return provider->CreateConnection(typeName, _selections, _proxyProvider.get(), _contextDescriptor.get(),
                                      descriptor.get(), connection);
}

// Creates a dimension connection for one to three selections. The provider's refusal gives E_FAIL,
// while broken state or a failed check gives E_UNEXPECTED. The connection output stays null on
// every failure, also when a connection was made but its proxy was not.
HRESULT KyrAnnSelectionSetFacade::CreateGeometryConnection(KyrDrwDimType type,
                                                           const KyrIDrwConnector_var connectors[3],
                                                           const KyrAnnDescription& description, int& flag,
                                                           KyrIAnnGeometryConnection_var& connection) {
    KyrDibTraAutoInOutAndIndent scope(g_annExpert, "KyrAnnSelectionSetFacade::CreateGeometryConnection");
    // Callers see -1 when the call fails before the provider has been asked.
    flag = -1;
    connection = nullptr;
    if (!KyrCheckPointer(_provider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int count = _selections.Size();
    if (!KyrCheckBool(count >= 1 && count <= 3, "")) return E_UNEXPECTED;
    KyrIAnnGeometryConnectionProvider_var provider;
    KyrBaseUnknown_var descriptor;
    if (FAILED(ResolveProvider(provider, descriptor))) return E_UNEXPECTED;
    g_annExpert.TraPrint("%sProvider for connection creation : %s\n", scope.Indentation(),
                         DisplayName(_provider.get()).ConvertToChar());
    KyrIAnnGeometryConnection_var made;
    if (FAILED(provider->CreateDimensionConnection(type, _selections, connectors, description, flag, made)))
        return E_FAIL;
    if (!KyrCheckPointer(made, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnGeometryConnectionProxyProvider_var proxyProvider(_proxyProvider.get());
    // Local and hybrid sets, and views that offer no proxies, get the connection directly; the
    // sides are not written for them here.
    if (!proxyProvider || _setType != SelectionSetExternal) {
        connection = made;
        return S_OK;
    }

    // The connection lives in the product: the drawing gets a proxy of it.
    for (int i = 1; i <= count; ++i)
        if (!KyrCheckPointer(_selections[i], "")) return E_UNEXPECTED;
    // The source descriptor is the provider's path with the new connection as leaf. Working on a
    // copy leaves _provider as it was, so a later call still resolves to the provider and not to
    // this connection.
    PLMIOmbVirtualObjectDescriptor_var source;
    const HRESULT copied = KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(
        PLMIOmbVirtualObjectDescriptor_var(_provider.get()).get(), source);
    if (!KyrCheckBool(SUCCEEDED(copied), "") || !KyrCheckPointer(source, KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(source->SetLeafObject(made.get())), "")) return E_UNEXPECTED;
    g_annExpert.TraPrint("%sProfixication :\n", scope.Indentation());
    g_annExpert.TraPrint("%sProxy Provider : %s\n", scope.Indentation(),
                         DisplayName(proxyProvider.get()).ConvertToChar());
    g_annExpert.TraPrint("%sAssAnnotation VOD : %s\n", scope.Indentation(), "");
    g_annExpert.TraPrint("%sContext VOD       : %s\n", scope.Indentation(), "");
    KyrIAnnGeometryConnection_var proxy;
    const HRESULT proxied = proxyProvider->CreateProxy(
        source.get(), PLMIOmbVirtualObjectDescriptor_var(_contextDescriptor.get()).get(), proxy);
    // Stricter than SUCCEEDED: S_FALSE is refused as well.
    if (!KyrCheckBool(proxied == S_OK, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(proxy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The side of each selection goes to the datum of the same position.
    const int sides = count < 3 ? count : 3;
    // One record per selection, shifted by one: selection 1 goes to index 0, selection 3 to index
    // 2.
    KyrAnnAssociativity records[3];
    for (int i = 1; i <= sides; ++i) {
        if (!KyrCheckPointer(_selections[i], "")) return E_UNEXPECTED;
        _selections[i]->GetAssociativity(records[i - 1]);
    }
    KyrListValKyrBaseUnknown_var components;
    proxy->GetGeometries(components);
    // Stops at the shorter of the two lists. A component that is skipped still uses up its
    // position, so the second component gets the side of the second selection even if the first is
    // no datum.
    for (int j = 1; j <= components.Size() && j <= sides; ++j) {
        if (!KyrIAnnReferencedGeometryDatum_var(components[j].get())) continue;
        KyrIProperty_var properties(components[j].get());
        if (!properties) continue;
        const int side = records[j - 1].GetInt(5);
        // Sides are stored one higher so that 0 is free for a value out of range: 0, 1, 2 become
        // 1, 2, 3, while -1 or 7 becomes 0.
        const auto stored = static_cast<unsigned short>(side >= 0 && side <= 2 ? side + 1 : 0);
        properties->SetShortProperty("DimensionSide", stored);
    }
    connection = proxy;
    return S_OK;
}

// Takes the same route as the creation by type name, but gives the provider an existing connection
// to change. The selections sent along are those the facade was built with.
HRESULT KyrAnnSelectionSetFacade::ModifyGeometryConnection(const char* typeName,
                                                           KyrIAnnGeometryConnection* connection) {
    KyrIAnnGeometryConnectionProvider_var provider;
    KyrBaseUnknown_var descriptor;
    HRESULT status = ResolveProvider(provider, descriptor);
    if (FAILED(status)) return status;
    return provider->ModifyConnection(typeName, _selections, _proxyProvider.get(), _contextDescriptor.get(),
                                      descriptor.get(), connection);
}
