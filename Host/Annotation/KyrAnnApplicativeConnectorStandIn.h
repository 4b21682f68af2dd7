// The host's applicative connector as the stand-in makes it: it wraps an element (or none) and is open from its
// making until it is told that its creation is over (EndOfCreation, counted). The session counts the connectors
// made and those still open.
#pragma once
#include "KyrIAnnApplicativeConnector.h"

class KyrAnnApplicativeConnectorStandIn : public KyrIAnnApplicativeConnector {
    KyrDeclareClass;

public:
    explicit KyrAnnApplicativeConnectorStandIn(KyrBaseUnknown* wrapped);
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The element wrapped: S_OK; E_FAIL with null for none.
    HRESULT GetWrappedElement(KyrBaseUnknown_var& element) override;
    // Counted; the first call closes the connector. S_OK.
    HRESULT EndOfCreation() override;
    int EndOfCreationCalls() const { return _ends; }
    bool IsOpen() const { return _ends == 0; }

    // The connectors of the session made so far, and those of them never told the end of their creation.
    static int Made();
    static int Open();

private:
    KyrBaseUnknown_var _wrapped;
    int _ends = 0;
};
