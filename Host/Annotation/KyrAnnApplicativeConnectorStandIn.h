// The host's applicative connector as the stand-in makes it: it wraps an element (or none) and is open from its
// making until it is told that its creation is over (EndOfCreation, counted). The session counts the connectors
// made and those still open. Its connector data are the element it wraps; its presentation context the view it
// is given (SetView), none before.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnApplicativeConnectorBase.h"
#include "KyrIAnnEltInContext.h"

class KyrAnnApplicativeConnectorStandIn : public KyrIAnnApplicativeConnector,
                                          public KyrIAnnApplicativeConnectorBase,
                                          public KyrIAnnEltInContext {
    KyrDeclareClass;

public:
    explicit KyrAnnApplicativeConnectorStandIn(KyrBaseUnknown* wrapped);
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The element wrapped: S_OK; E_FAIL with null for none.
    HRESULT GetWrappedElement(KyrBaseUnknown_var& element) override;
    // The element wrapped, appended: S_OK; E_FAIL, the list untouched, for none.
    HRESULT GetConnectorData(KyrListValKyrBaseUnknown_var& components) override;
    // The view the connector is in: S_OK; E_FAIL, null, before one is given.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    void SetView(KyrIAnn2DPresentationContext* view) { _view = view; }
    // Counted; the first call closes the connector. S_OK.
    HRESULT EndOfCreation() override;
    int EndOfCreationCalls() const { return _ends; }
    bool IsOpen() const { return _ends == 0; }

    // The connectors of the session made so far, and those of them never told the end of their creation.
    static int Made();
    static int Open();

private:
    KyrBaseUnknown_var _wrapped;
    KyrIAnn2DPresentationContext_var _view;
    int _ends = 0;
};
