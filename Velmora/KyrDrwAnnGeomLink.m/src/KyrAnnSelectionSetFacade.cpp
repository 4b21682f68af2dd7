#include "KyrAnnSelectionSetFacade.h"

#include <new>

#include "KyrIAlias.h"
#include "KyrInternalCheck.h"
#include "KyrTrace.h"

KyrImplementClass(KyrAnnSelectionSetFacade, Implementation, KyrBaseUnknown, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnSelectionSetFacade");

KyrTrace g_annExpert("Ann_Expert", "Annotation expert", 0, "STDERR", 1024);

// What one selection tells of the set: its kind (1 local, 2 external) and its view.
struct SelectionInfo {
    int kind = 0;
    KyrIAnn2DPresentationContext_var view;
};

// Reads one selection. A selection that designates an object of a product (a target) is not read here: the
// product road is not built, so such a selection makes the set refused (E_NOTIMPL, without report).
HRESULT ReadSelectionInfo(KyrAnnSelection* selection, SelectionInfo& info) {
    info = SelectionInfo();
    if (!KyrCheckPointer(selection, "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view(selection->GetView());
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var target;
    selection->GetTarget(target);
    if (target) return E_NOTIMPL;
    info.kind = 1;
    info.view = view;
    return S_OK;
}

// The name of an object in traces: its alias, else "### Unknown ###".
KyrUnicodeString DisplayName(KyrBaseUnknown* object) {
    if (KyrIAlias_var alias{object}) return alias->GetAlias();
    return KyrUnicodeString("### Unknown ###");
}
}  // namespace

KyrIAnnSelectionSetFacade* KyrAnnSelectionSetFacade::s_CreateInstance(const KyrListPtrKyrAnnSelection& selections) {
    const int count = selections.Size();
    if (!KyrCheckBool(count >= 1, "")) return nullptr;
    KyrDibTraAutoInOutAndIndent scope(g_annExpert, "KyrAnnSelectionSetFacade::s_CreateInstance");
    g_annExpert.TraPrint("Working on %d selections\n", count);

    KyrAnnSelection* first = selections[1];
    if (!KyrCheckPointer(first, "")) return nullptr;
    SelectionInfo firstInfo;
    HRESULT status = ReadSelectionInfo(first, firstInfo);
    if (status == E_NOTIMPL) return nullptr;
    if (!KyrCheckBool(SUCCEEDED(status), "") || !KyrCheckBool(firstInfo.kind == 1 || firstInfo.kind == 2, ""))
        return nullptr;
    int setType = firstInfo.kind;
    g_annExpert.TraPrint("%sSelection #1 : Context : %s\n", scope.Indentation(), "");
    g_annExpert.TraPrint("%sSelection #1 : Target  : %s\n", scope.Indentation(), "");

    for (int i = 2; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!selection) return nullptr;
        SelectionInfo info;
        status = ReadSelectionInfo(selection, info);
        if (status == E_NOTIMPL) return nullptr;
        if (FAILED(status)) {
            g_annExpert.TraPrint("%sERROR : Failed to retrieve informations from the selection\n",
                                 scope.Indentation());
            return nullptr;
        }
        if (info.kind != 1 && info.kind != 2) {
            g_annExpert.TraPrint("%sERROR : Unexpected selection type\n", scope.Indentation());
            return nullptr;
        }
        if (!info.view || !info.view->IsEqual(firstInfo.view.get())) {
            g_annExpert.TraPrint("%sERROR : Selections must have the same View\n", scope.Indentation());
            return nullptr;
        }
        if (setType != 3 && setType != info.kind) setType = 3;
        g_annExpert.TraPrint("%sSelection #%d : Context : %s\n", scope.Indentation(), i, "");
        g_annExpert.TraPrint("%sSelection #%d : Target  : %s\n", scope.Indentation(), i, "");
    }

    // Selections of the view's own representation: the view provides the connection.
    KyrBaseUnknown_var provider(static_cast<KyrBaseUnknown*>(firstInfo.view.get()));
    if (!KyrCheckPointer(provider, "Failed to retrieve a valid provider")) return nullptr;

    auto* facade = new (std::nothrow) KyrAnnSelectionSetFacade;
    if (!KyrCheckPointer(facade, "")) return nullptr;
    facade->_setType = setType;
    facade->_provider = provider;
    facade->_selections = selections;
    return facade;
}

KyrAnnSelectionSetFacade::~KyrAnnSelectionSetFacade() {
    _selections = KyrListPtrKyrAnnSelection();
    _contextDescriptor = nullptr;
    _proxyProvider = nullptr;
    _provider = nullptr;
}

void* KyrAnnSelectionSetFacade::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIAnnSelectionSetFacade) return static_cast<KyrIAnnSelectionSetFacade*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrAnnSelectionSetFacade::ResolveProvider(KyrIAnnGeometryConnectionProvider_var& provider,
                                                  KyrBaseUnknown_var& descriptor) const {
    provider = nullptr;
    descriptor = nullptr;
    if (!KyrCheckPointer(_provider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    provider = KyrIAnnGeometryConnectionProvider_var(_provider.get());
    if (!KyrCheckPointer(provider, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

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

HRESULT KyrAnnSelectionSetFacade::CreateGeometryConnection(KyrDrwDimType type,
                                                           const KyrIDrwConnector_var connectors[3],
                                                           const KyrAnnDescription& description, int& flag,
                                                           KyrIAnnGeometryConnection_var& connection) {
    KyrDibTraAutoInOutAndIndent scope(g_annExpert, "KyrAnnSelectionSetFacade::CreateGeometryConnection");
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
    // The proxy road (external sets in views that provide proxies) is not built: the connection is the output.
    connection = made;
    return S_OK;
}

HRESULT KyrAnnSelectionSetFacade::ModifyGeometryConnection(const char* typeName,
                                                           KyrIAnnGeometryConnection* connection) {
    KyrIAnnGeometryConnectionProvider_var provider;
    KyrBaseUnknown_var descriptor;
    HRESULT status = ResolveProvider(provider, descriptor);
    if (FAILED(status)) return status;
    return provider->ModifyConnection(typeName, _selections, _proxyProvider.get(), _contextDescriptor.get(),
                                      descriptor.get(), connection);
}
