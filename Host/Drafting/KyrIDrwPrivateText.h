// A text whose sizes are kept in its own characters: a change of scale is applied to them in one call.
#pragma once
#include "KyrSmartPtr.h"

// The text properties a scale may be applied to.
enum KyrDrwTextProperty { KyrDrwTextPropertyFontSize = 1, KyrDrwTextPropertyAllSizes = 7 };

extern const KyrIID IID_KyrIDrwPrivateText;

class KyrIDrwPrivateText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ApplyScale(const KyrDrwTextProperty& property, const double& scale) = 0;
};
typedef KyrSmartPtr<KyrIDrwPrivateText> KyrIDrwPrivateText_var;
