// One break of a broken view: its two break lines (each a list of 2D curves) and the offsets the view applies
// along the break direction at each.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwBrokenLines;

class KyrIDrwBrokenLines : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the curves of the first and of the second line; E_FAIL when the break has no lines.
    virtual HRESULT GetLines(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) = 0;
    virtual HRESULT GetOffsets(double& first, double& second) = 0;
};
typedef KyrSmartPtr<KyrIDrwBrokenLines> KyrIDrwBrokenLines_var;
