// The host's isolation of an annotation from its geometry. Each annotation type supplies the kind of
// annotation it is and its own extra isolation step; the adapter does the rest.
#pragma once
#include <utility>
#include <vector>

#include "KyrIAnnIsolate.h"

class KyrAnnIsolateAdapter : public KyrIAnnIsolate {
    KyrDeclareClass;

public:
    // Reads the kind, runs the type's own step and records the isolation; the first failure is answered.
    HRESULT Isolate(int mode) override;
    // Whether the annotation is tied to geometry of another document: none here.
    HRESULT HaveExternalConnector(int& has) override;
    // The hooks of the annotation type, in the adapter's order.
    virtual HRESULT GetIsolateKind(int& kind) = 0;
    virtual HRESULT DoSpecificIsolate() = 0;

    // The (annotation, kind) pairs isolated in this session, in order (annotations not held).
    static const std::vector<std::pair<KyrBaseUnknown*, int>>& Isolated();

protected:
    virtual int GetAssocType();
};
