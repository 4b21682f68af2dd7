// Drafting dimensions seen by the knowledge engine: instances of the type "DrwDimension" whose attributes (its type,
// value, analysis, fake and value texts, formats and text properties) are made on demand as volatile parameters
// from the dimension's current data, some of them written back, and which publish their value parameter and, while
// driving, their driving constraint's.
#pragma once
#include "KyrAnnInstanceAdapter.h"
#include "KyrDrwDimKnowledgeNames.h"

class KyrEDrwDimensionInstance : public KyrAnnInstanceAdapter {
    KyrDeclareClass;

protected:
    // The value parameter, then the driving one while the constraint does not only measure.
    HRESULT DoVisitSpecific(KyrListValKyrBaseUnknown_var& children) override;
    HRESULT GetSpecificTypeName(KyrString& typeName) override;
    // A new volatile parameter of the name, seen as a value; null for a name not published or not readable now.
    HRESULT DoGetSpecificValue(const KyrString& name, KyrBaseUnknown_var& value) override;
    // Writes a writable name from the value and refreshes the text properties once after a write that did not fail;
    // E_FAIL, nothing written, for another name or a value of another kind.
    HRESULT DoSetSpecificValue(const KyrString& name, const KyrBaseUnknown_var& value) override;
};
