// A drafting text made of sub-texts: justification, line spacing, the sub-texts and the scoring of the whole.
#pragma once
#include "KyrIDrwSubText.h"
#include "KyrISpecAttribute.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwSimpleText;

class KyrIDrwSimpleText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetJustification() = 0;
    virtual double GetLineSpacing() = 0;
    // The attribute holding the list of sub-texts; caller's reference in the handle.
    virtual KyrISpecAttribute_var GetSubTextList() = 0;
    virtual int GetGlobalTextScoring() = 0;
    // The sub-text at a position from 1; null outside the list.
    virtual KyrIDrwSubText_var GetSubText(int index) = 0;
    virtual void SetJustification(int justification) = 0;
    virtual void SetLineSpacing(double spacing) = 0;
    virtual void AddSubText(int index, KyrIDrwSubText_var subText) = 0;
    virtual void ModifySubText(int index, KyrIDrwSubText_var subText) = 0;
    virtual void RemoveSubText(int index) = 0;
};
typedef KyrSmartPtr<KyrIDrwSimpleText> KyrIDrwSimpleText_var;
