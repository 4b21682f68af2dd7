// The sub-text of a legacy annotation ("DrwSubText"): its text as shown, as its formula reads and as the
// formula's source, its text parameter, formula, style, frame and scoring. The text parameter and the formula
// can still be written (a given value is reported first); every other change is refused.
#pragma once
#include "KyrIDrwSubText.h"

class KyrDrwSubText : public KyrIDrwSubText {
    KyrDeclareClass;

public:
    KyrUnicodeString GetText(int mode) override;
    void PassToTextParm(const KyrUnicodeString& text) override;
    KyrIPnxParm_var GetLitteralText() override;
    void SetLitteralText(KyrIPnxParm_var parameter) override;
    KyrIPnxRelation_var GetLitteralFormula() override;
    void SetLitteralFormula(KyrIPnxRelation_var formula) override;
    KyrIDrwTextStyle_var GetTextStyle() override;
    void SetTextStyle(KyrIDrwTextStyle_var style) override;
    KyrIDrwAnnFrame_var GetFrame() override;
    void SetFrame(KyrIDrwAnnFrame_var frame) override;
    int GetScoring() override;
    void SetScoring(int scoring) override;

    // The formula body read as text, each parameter as its name between "<" and ">". Backslash runs become one
    // backslash and an escaped quote a quote alone, on the whole body before it is split, so an escaped quote
    // followed by "+" ends a literal. Any body, however malformed, gives a text: the walk stops at the end of
    // the body and a literal cut short is empty.
    static KyrUnicodeString EvaluateFormula(const KyrUnicodeString& body);
    // The text with each drafting symbol name replaced by its character.
    static KyrUnicodeString WithSymbols(const KyrUnicodeString& text);
};
