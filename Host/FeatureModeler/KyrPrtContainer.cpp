/*
 * Finds a document's container by name and creates "KyrPrtCont" on demand for drawings.
 * KyrGetApplicativeContainer does the lookup, adds the container with its root feature when
 * needed, then queries it for the requested interface. A session setting, read only at creation,
 * decides whether the root is made.
 */
#include "KyrPrtContainer.h"

#include <string>

#include "KyrComponentCast.h"
#include "KyrHostSession.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"

const KyrIID IID_KyrIPrtContainer = {0x23a10061, 0x6c0f, 0x4d2e, {0x8a, 0x51, 0x00, 0x00, 0x00, 0x23, 0xa1, 0x61}};
KyrImplementInterface(KyrIPrtContainer, IID_KyrIPrtContainer);
KyrImplementClass(KyrPrtContainer, Implementation, KyrSpecContainer, KyrNull);

namespace {
const char* const kPrtCont = "KyrPrtCont";

struct PrtContainerSettings : KyrSessionState {
    bool withoutRoot = false;
};

// The root feature of the container: the first feature made in it.
class KyrPrtRoot : public KyrSpecObject {
public:
    KyrPrtRoot() : KyrSpecObject("PrtRoot", "Root") { DefineAttribute("_FtrList", KyrSpecKindList, KyrSpecKindComponent); }
};
}  // namespace

KyrPrtContainer::KyrPrtContainer() : KyrSpecContainer(kPrtCont, kPrtCont) {}

void* KyrPrtContainer::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPrtContainer) return static_cast<KyrIPrtContainer*>(this);
    return KyrSpecContainer::QueryOwnInterface(iid);
}

// The root is known by position alone, so it has to be added before any other feature; an empty
// container answers null.
KyrISpecObject_var KyrPrtContainer::GetRootFeature() {
    if (Features().empty()) return nullptr;
    return KyrISpecObject_var(Features().front().get());
}

void KyrPrtContainer::SetMakeWithoutRoot(bool without) {
    KyrHostSession::State<PrtContainerSettings>().withoutRoot = without;
}

HRESULT KyrGetApplicativeContainer(KyrBaseUnknown* document, const KyrUnicodeString& name, const KyrIID& iid,
                                   void** container) {
    if (!container) return E_INVALIDARG;
    *container = nullptr;
    auto* held = KyrComponentCast<KyrSpecDocument>(document);
    if (!held) return E_INVALIDARG;
    const std::string wanted = name.ConvertToUTF8();
    KyrSpecContainer* found = held->FindContainer(wanted.c_str());
    // Creation needs both the exact name and the late type "KyrDrawing"; the same name on another
    // kind of document ends in E_FAIL.
    if (!found && wanted == kPrtCont && std::string(held->GetLateType()) == "KyrDrawing") {
        auto* made = new KyrPrtContainer;
        // The container now belongs to the document, so it stays there even if the interface query
        // below fails, and the next request finds it.
        found = held->AddContainer(made);
        if (!KyrHostSession::State<PrtContainerSettings>().withoutRoot) {
            // The container keeps its own reference to the root.
            auto root = KyrAdopt(new KyrPrtRoot);
            made->AddFeature(root.get());
        }
    }
    if (!found) return E_FAIL;
    // A success code with a null pointer is treated as a missing interface too, so S_OK guarantees
    // a non-null output.
    if (FAILED(static_cast<KyrIContainer*>(found)->QueryInterface(iid, container)) || !*container) {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    return S_OK;
}
