/*
 * Copies a drafting connector into a new one that another annotation can use. A connector of the
 * host's own class is duplicated as a whole and enters the view that holds its original; another
 * drafting connector is rebuilt from the type and elements its interface answers. The view given
 * by the caller is applied last, and a flag kept per session can make the copying fail on demand.
 */
#include "KyrDrwConnectorFactory.h"

#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrHostSession.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrOmxBaseVector.h"

namespace {
struct ConnectorFactoryState : KyrSessionState {
    bool refuses = false;
};
ConnectorFactoryState& State() {
    return KyrHostSession::State<ConnectorFactoryState>();
}
}  // namespace

HRESULT KyrDrwConnectorFactory::DuplicateDrwConnector(KyrIConnector* connector, KyrBaseUnknown_var& duplicate,
                                                      KyrBaseUnknown* view) {
    // Cleared before the checks, so that each failure return leaves the caller with null and not
    // with an earlier connector.
    duplicate = nullptr;
    if (!connector) return E_INVALIDARG;
    if (State().refuses) return E_FAIL;
    KyrSmartPtr<KyrDrwConnector> copy;
    if (auto* host = dynamic_cast<KyrDrwConnector*>(connector->GetImpl())) {
        copy = KyrAdopt(host->Duplicate());
        // A duplicate lives in the view its original lives in, until it is removed.
        if (KyrBaseUnknown* holder = host->GetHolderView()) {
            copy->SetHolderView(holder);
            KyrDbiDrwConnectorFact::PutInView(holder, copy.get());
        }
    } else {
        // Another drafting connector: its type and elements, read through its interface.
        KyrIDrwConnector_var drafting(connector);
        if (!drafting) return E_FAIL;
        int type = 0;
        if (FAILED(drafting->GetType(type))) return E_FAIL;
        copy = KyrAdopt(new KyrDrwConnector(type));
        KyrOmxBaseVector elements;
        if (FAILED(drafting->GetElements(elements))) return E_FAIL;
        for (int i = 0; i < elements.Size(); ++i) copy->AppendElement(elements[i]);
    }
    // A view that answers no 2D presentation context is passed over: the copy is still returned
    // with S_OK.
    if (KyrIAnn2DPresentationContext_var context(view); context) copy->SetView(context.get());
    duplicate = KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(copy.get()));
    return S_OK;
}

void KyrDrwConnectorFactory::SetRefuses(bool refuses) {
    State().refuses = refuses;
}
