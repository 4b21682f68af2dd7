// An axis line of a drawing: answering it is most of the meaning; it tells the elements it is drawn on and its
// 2D lines.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAxisLine;

class KyrIDrwAxisLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The elements the line is drawn on (emptied first): the connectors of its ends. By default E_NOTIMPL.
    virtual HRESULT GetReferences(KyrListValKyrBaseUnknown_var& references);
    // Appends the line's 2D lines (new KyrMathLine2D the caller deletes) and the parameters of each one's start
    // and end. By default E_NOTIMPL, nothing appended.
    virtual HRESULT Get2DLines(KyrRawCollPV& lines, KyrRawColldouble& starts, KyrRawColldouble& ends);
};
typedef KyrSmartPtr<KyrIDrwAxisLine> KyrIDrwAxisLine_var;
