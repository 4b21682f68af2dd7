// Annotation breaks seen by the knowledge engine: instances of the type "DrwAnnBroken" without attributes.
#pragma once
#include "KyrAnnInstanceAdapter.h"

class KyrEDrwAnnBrokenInstance : public KyrAnnInstanceAdapter {
    KyrDeclareClass;

protected:
    HRESULT GetSpecificTypeName(KyrString& typeName) override;
    // Supplies nothing: a break has no attributes of its own.
    HRESULT DoGetSpecificValue(const KyrString& name, KyrBaseUnknown_var& value) override;
};
