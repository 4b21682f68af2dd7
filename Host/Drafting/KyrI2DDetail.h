// A 2D detail: answered by a view made one (KyrDrwView::SetDetail).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DDetail;

class KyrI2DDetail : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DDetail> KyrI2DDetail_var;
