// A sub-text of a drafting text: its text in three forms, its text parameter and formula, style, frame and
// scoring.
#pragma once
#include "KyrIDrwAnnFrame.h"
#include "KyrIDrwTextStyle.h"
#include "KyrIPnxParm.h"
#include "KyrIPnxRelation.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwSubText;

class KyrIDrwSubText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Mode 0 the text shown, 1 the text as its formula reads, 2 the formula's source.
    virtual KyrUnicodeString GetText(int mode) = 0;
    // Hands the text to the text parameter.
    virtual void PassToTextParm(const KyrUnicodeString& text) = 0;
    virtual KyrIPnxParm_var GetLitteralText() = 0;
    virtual void SetLitteralText(KyrIPnxParm_var parameter) = 0;
    virtual KyrIPnxRelation_var GetLitteralFormula() = 0;
    virtual void SetLitteralFormula(KyrIPnxRelation_var formula) = 0;
    virtual KyrIDrwTextStyle_var GetTextStyle() = 0;
    virtual void SetTextStyle(KyrIDrwTextStyle_var style) = 0;
    virtual KyrIDrwAnnFrame_var GetFrame() = 0;
    virtual void SetFrame(KyrIDrwAnnFrame_var frame) = 0;
    virtual int GetScoring() = 0;
    virtual void SetScoring(int scoring) = 0;
};
typedef KyrSmartPtr<KyrIDrwSubText> KyrIDrwSubText_var;
