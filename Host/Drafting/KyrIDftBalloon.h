// A balloon of the drafting model: the text it shows.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftBalloon;

class KyrIDftBalloon : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Replaces the balloon's text.
    virtual HRESULT SetText(const KyrUnicodeString& text) = 0;
};
typedef KyrSmartPtr<KyrIDftBalloon> KyrIDftBalloon_var;
