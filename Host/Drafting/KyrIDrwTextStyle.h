// The global text style of an annotation.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwTextStyle;

class KyrIDrwTextStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwTextStyle> KyrIDrwTextStyle_var;
