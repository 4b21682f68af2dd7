/*
 * Wraps one element, or none, and keeps tallies of connectors made and still open. Construction
 * raises both tallies, and EndOfCreation lowers the open one. The tallies live in the session
 * state, so all connectors of a session share them.
 */
#include "KyrAnnApplicativeConnectorStandIn.h"

#include "KyrHostSession.h"

KyrImplementClass(KyrAnnApplicativeConnectorStandIn, Implementation, KyrBaseUnknown, KyrNull);

namespace {
struct ApplicativeCounts : KyrSessionState {
    int made = 0;
    int open = 0;
};
ApplicativeCounts& Counts() {
    return KyrHostSession::State<ApplicativeCounts>();
}
}  // namespace

KyrAnnApplicativeConnectorStandIn::KyrAnnApplicativeConnectorStandIn(KyrBaseUnknown* wrapped) : _wrapped(wrapped) {
    ++Counts().made;
    ++Counts().open;
}

void* KyrAnnApplicativeConnectorStandIn::QueryOwnInterface(const KyrIID& iid) {
    // Each interface is a separate base, so the cast must name the one asked for: the returned
    // void pointer carries no type, and the caller reads it as that interface.
    if (iid == IID_KyrIAnnApplicativeConnector) return static_cast<KyrIAnnApplicativeConnector*>(this);
    if (iid == IID_KyrIAnnApplicativeConnectorBase) return static_cast<KyrIAnnApplicativeConnectorBase*>(this);
    if (iid == IID_KyrIAnnEltInContext) return static_cast<KyrIAnnEltInContext*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrAnnApplicativeConnectorStandIn::GetWrappedElement(KyrBaseUnknown_var& element) {
    // Assigned before the test, so a connector that wraps nothing also clears the caller's old
    // value.
    element = _wrapped;
    return _wrapped ? S_OK : E_FAIL;
}

HRESULT KyrAnnApplicativeConnectorStandIn::GetConnectorData(KyrListValKyrBaseUnknown_var& components) {
    if (!_wrapped) return E_FAIL;
    components.Append(_wrapped);
    return S_OK;
}

HRESULT KyrAnnApplicativeConnectorStandIn::GetPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    context = _view;
    return _view ? S_OK : E_FAIL;
}

HRESULT KyrAnnApplicativeConnectorStandIn::EndOfCreation() {
    // The post-increment lets only the first call lower the tally: after two calls _ends is 2, but
    // open has dropped by 1.
    if (_ends++ == 0) --Counts().open;
    return S_OK;
}

int KyrAnnApplicativeConnectorStandIn::Made() {
    return Counts().made;
}

int KyrAnnApplicativeConnectorStandIn::Open() {
    return Counts().open;
}
