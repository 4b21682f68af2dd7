// A datum feature: the simple-text operations, then its text setter.
#pragma once
#include "KyrIDrwSimpleText.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDatumFeature;

class KyrIDrwDatumFeature : public virtual KyrIDrwSimpleText {
    KyrDeclareInterface;

public:
    virtual void SetText(const KyrUnicodeString& text) = 0;
};
typedef KyrSmartPtr<KyrIDrwDatumFeature> KyrIDrwDatumFeature_var;
