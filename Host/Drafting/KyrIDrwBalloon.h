// A balloon: a text in a frame, pointing at what it numbers; the simple-text operations, then its text setter.
#pragma once
#include "KyrIDrwSimpleText.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwBalloon;

class KyrIDrwBalloon : public virtual KyrIDrwSimpleText {
    KyrDeclareInterface;

public:
    virtual void SetText(const KyrUnicodeString& text) = 0;
};
typedef KyrSmartPtr<KyrIDrwBalloon> KyrIDrwBalloon_var;
