// KyrINewDuplicate on the legacy text, dimension and dimension-system elements: duplicates the element into
// the legacy context of another component.
#pragma once
#include "KyrINewDuplicate.h"

class KyrELgcTextNewDuplicate : public KyrINewDuplicate {
    KyrDeclareClass;

  public:
    KyrListValKyrBaseUnknown_var* Duplicate(KyrBaseUnknown_var target) override;
};
