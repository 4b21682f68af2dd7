// A datum target: the simple-text operations, then its upper and lower texts and its diameter flag.
#pragma once
#include "KyrIDrwSimpleText.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDatumTarget;

class KyrIDrwDatumTarget : public virtual KyrIDrwSimpleText {
    KyrDeclareInterface;

public:
    virtual void SetUpText(const KyrUnicodeString& text) = 0;
    virtual void SetLowText(const KyrUnicodeString& text) = 0;
    virtual void SetDiameter(int diameter) = 0;
    // The text above the line and the text below it.
    virtual KyrUnicodeString GetUpText() = 0;
    virtual KyrUnicodeString GetLowText() = 0;
    // Whether the target is a diameter.
    virtual int GetDiameter() = 0;
};
typedef KyrSmartPtr<KyrIDrwDatumTarget> KyrIDrwDatumTarget_var;
