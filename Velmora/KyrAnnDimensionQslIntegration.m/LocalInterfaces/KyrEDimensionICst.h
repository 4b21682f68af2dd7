// An annotation dimension seen as a constraint ("AnnDimension"): every slot but the second passed to the KyrICst
// of the dimension's dimensional data set. Without a data set, or one that answers no KyrICst, each slot answers
// what a drafting dimension without constraint answers (E_FAIL for statuses) instead of calling through null.
#pragma once
#include "KyrCstForwarding.h"

class KyrEDimensionICst : public KyrCstForwarding {
    KyrDeclareClass;

public:
    // An empty list, without asking the data set.
    KyrListValKyrBaseUnknown_var GetCstList() override { return {}; }
    // The data set's own GetCstElements.
    void GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) override;

protected:
    // The data set's KyrICst, null when any link is missing.
    KyrICst_var Target() override;
};
