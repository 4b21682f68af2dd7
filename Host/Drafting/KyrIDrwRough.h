// A surface-roughness symbol: a text (the simple-text operations) with a roughness type, a contact area, a mode
// and an inversion flag, whose meanings belong to the drafting model.
#pragma once
#include "KyrIDrwSimpleText.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwRough;

class KyrIDrwRough : public virtual KyrIDrwSimpleText {
    KyrDeclareInterface;

public:
    virtual void SetText(int index, const KyrUnicodeString& text) = 0;
    virtual void SetRoughType(int type) = 0;
    virtual int GetRoughType() = 0;
    virtual void SetRoughContact(int contact) = 0;
    virtual int GetRoughContact() = 0;
    virtual void SetRoughMode(int mode) = 0;
    virtual int GetRoughMode() = 0;
    virtual HRESULT SetRoughInvert(int invert) = 0;
    // E_INVALIDARG for a null output.
    virtual HRESULT GetRoughInvert(int* invert) = 0;
};
typedef KyrSmartPtr<KyrIDrwRough> KyrIDrwRough_var;
