// The break definition of a broken view: the direction across its breaks and, in the order of that list, its
// breaks, each given by its two break lines (a point on each, its anchor) and the offsets the view applies along
// the direction before the first line and beyond the second.
#pragma once
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwBreakView;

class KyrIDrwBreakView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The direction across the breaks, not normalised.
    virtual KyrMathVector2D GetDirection() = 0;
    virtual int GetBreakCount() = 0;
    // Break index (0 to count - 1): its two anchors and offsets; E_INVALIDARG, outputs untouched, out of range.
    virtual HRESULT GetBreak(int index, KyrMathPoint2D& first, KyrMathPoint2D& second, double& firstOffset,
                             double& secondOffset) = 0;
    // Appends the breaks across that direction, each answering KyrIDrwBrokenLines, in list order; a break
    // definition that lists none answers E_NOTIMPL.
    virtual HRESULT ListBreaks(const KyrMathVector2D& /*direction*/, KyrListValKyrBaseUnknown_var& /*breaks*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwBreakView> KyrIDrwBreakView_var;
