/*
 * Answers queries about dittos from values set beforehand in the session. Children are stored with
 * a status under the ditto's identity, and the explode status is a separate value for the whole
 * session.
 */
#include "KyrDfsDittoServices.h"

#include <map>

#include "KyrHostSession.h"

const KyrIID IID_KyrI2DDitto = {0x5e1d0207, 0x2208, 0x4a13, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x22, 0x08, 0x13}};
KyrImplementInterface(KyrI2DDitto, IID_KyrI2DDitto);

namespace {
struct DittoChildren {
    std::vector<KyrBaseUnknown_var> children;
    HRESULT status = S_OK;
};
struct DittoState : KyrSessionState {
    std::map<const KyrBaseUnknown*, DittoChildren> dittos;
};

// The object behind an interface, so that any interface of a ditto finds it.
const KyrBaseUnknown* Identity(KyrBaseUnknown* object) {
    KyrBaseUnknown* base = nullptr;
    if (object) object->QueryInterface(IID_KyrBaseUnknown, reinterpret_cast<void**>(&base));
    // The reference is given back at once because the pointer serves only as a map key. A null
    // object gives a null identity.
    if (base) base->Release();
    return base;
}
}  // namespace

HRESULT KyrDfsDittoServices::GetTrueDittoChildrenList(KyrI2DDitto* ditto, KyrIUnknownList* children) {
    if (!ditto || !children) return E_INVALIDARG;
    auto& dittos = KyrHostSession::State<DittoState>().dittos;
    auto found = dittos.find(Identity(ditto));
    if (found == dittos.end()) return S_OK;
    // Tested before the loop, so the caller's list is untouched on failure. A success code other
    // than S_OK still adds the children and is returned unchanged.
    if (FAILED(found->second.status)) return found->second.status;
    for (const KyrBaseUnknown_var& child : found->second.children) children->Add(child.get());
    return found->second.status;
}

void KyrDfsDittoServices::SetTrueDittoChildren(KyrBaseUnknown* ditto, const std::vector<KyrBaseUnknown_var>& children,
                                               HRESULT status) {
    if (!ditto) return;
    // Replaces both children and status from an earlier call; the lists are not merged.
    KyrHostSession::State<DittoState>().dittos[Identity(ditto)] = {children, status};
}

namespace {
struct ExplodeState : KyrSessionState {
    HRESULT status = E_FAIL;
};
}  // namespace

HRESULT KyrDfsDittoServices::ExplodeContext() {
    return KyrHostSession::State<ExplodeState>().status;
}

void KyrDfsDittoServices::SetExplodeContext(HRESULT status) {
    KyrHostSession::State<ExplodeState>().status = status;
}
