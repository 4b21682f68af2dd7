/*
 * Answers the symbol interfaces from session records: Of finds a record by the symbol's
 * implementation object, and the getters read what was last stored there. Attach enters the class
 * in the dictionary for one interface, then the other, stopping at the first failure.
 */
#include "KyrAnn2DSymbolStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrAnn2DSymbolStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct Symbols : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrAnn2DSymbolRecord> records;
};

template <class I>
HRESULT AttachOne() {
    return KyrDictionary::AttachFake(
        "DrwAnnSymbol", I::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnn2DSymbol*>(new KyrAnn2DSymbolStandIn)); },
        &KyrCastTo<I, KyrAnn2DSymbolStandIn>);
}
}  // namespace

HRESULT KyrAnn2DSymbolStandIn::Attach() {
    const HRESULT hr = AttachOne<KyrIAnn2DSymbol>();
    return FAILED(hr) ? hr : AttachOne<KyrIDibPosition2D>();
}

// The map creates a missing record, so a symbol never set reads property 0 and a null geometry,
// for which GetTemplateGeometry answers E_FAIL.
KyrAnn2DSymbolRecord& KyrAnn2DSymbolStandIn::Of(KyrBaseUnknown* symbol) {
    return KyrHostSession::State<Symbols>().records[symbol ? symbol->GetImpl() : nullptr];
}

HRESULT KyrAnn2DSymbolStandIn::GetTemplateGeometry(KyrBaseUnknown_var& geometry) {
    geometry = Of(GetImpl()).templateGeometry;
    return geometry ? S_OK : E_FAIL;
}

HRESULT KyrAnn2DSymbolStandIn::GetPlacement(KyrMathTransformation2D& placement) {
    placement = Of(GetImpl()).placement;
    return S_OK;
}
