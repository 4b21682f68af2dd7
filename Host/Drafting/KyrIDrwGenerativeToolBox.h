// The generative drafting toolbox: the draw items of a draw item at a point. The stand-in searches a host draw
// item's generated items (KyrDrawItemStandIn), answers the items a test gives the session for any other item, and
// can be made unavailable.
#pragma once
#include "KyrIDrawItem.h"
#include <vector>

#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrIDrwGenerativeToolBox;

class KyrIDrwGenerativeToolBox : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetDrawItemsAt(KyrIDrawItem* item, const KyrMathPoint2D& point,
                                   KyrListValKyrIDrawItem_var& items) = 0;
};
typedef KyrSmartPtr<KyrIDrwGenerativeToolBox> KyrIDrwGenerativeToolBox_var;

// A new toolbox (caller's reference), or null when the session made it unavailable.
KyrIDrwGenerativeToolBox* KyrCreateKyrIDrwGenerativeToolBox();

// Test side: the items the toolbox answers (with its status), and whether it can be created.
struct KyrDrwGenerativeAnswer {
    HRESULT status = S_OK;
    std::vector<KyrIDrawItem_var> items;
    bool available = true;
};
KyrDrwGenerativeAnswer& KyrDrwGenerativeAnswers();
