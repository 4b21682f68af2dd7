// The host's 2D symbols ("DrwAnnSymbol"), attached per session: their template geometry (KyrIAnn2DSymbol) and
// their placement (KyrIDibPosition2D, the identity until set) are a record per symbol that tests set.
#pragma once
#include "KyrIAnn2DSymbol.h"
#include "KyrIDibPosition2D.h"

struct KyrAnn2DSymbolRecord {
    int intProperty = 0;
    KyrBaseUnknown_var templateGeometry;
    KyrMathTransformation2D placement;
};

class KyrAnn2DSymbolStandIn : public KyrIAnn2DSymbol, public KyrIDibPosition2D {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrAnn2DSymbolRecord& Of(KyrBaseUnknown* symbol);

    int GetIntProperty() override { return Of(GetImpl()).intProperty; }
    HRESULT GetTemplateGeometry(KyrBaseUnknown_var& geometry) override;
    HRESULT GetPlacement(KyrMathTransformation2D& placement) override;
};
