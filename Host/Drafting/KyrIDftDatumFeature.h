// A datum feature of the drafting model: the text (the datum's letter) it shows.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftDatumFeature;

class KyrIDftDatumFeature : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Replaces the datum feature's text.
    virtual HRESULT SetText(const KyrUnicodeString& text) = 0;
};
typedef KyrSmartPtr<KyrIDftDatumFeature> KyrIDftDatumFeature_var;
