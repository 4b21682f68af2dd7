// The texts of one part of a dimension value: entries 0 to 3 of its Texts are the free texts, 4 and 5 the PS
// texts, of which SetPSText keeps at most one non-empty. PS text 1 is hidden while the dimension has a string
// value.
#pragma once
#include "KyrIDrwDimText.h"

class KyrDrwDimText : public KyrIDrwDimText {
    KyrDeclareClass;

public:
    KyrIDrwDimDressUp_var GetDressUp() override;
    void GetTexts(KyrUnicodeString& text1, KyrUnicodeString& text2, KyrUnicodeString& text3,
                  KyrUnicodeString& text4) override;
    HRESULT GetPSText(KyrUnicodeString& text, int which) override;
    void GetPSTexts(KyrUnicodeString& text1, KyrUnicodeString& text2) override;
    void SetTexts(KyrUnicodeString text1, KyrUnicodeString text2, KyrUnicodeString text3,
                  KyrUnicodeString text4) override;
    HRESULT SetPSText(const KyrUnicodeString& text, int which) override;
    void SetPSTexts(KyrUnicodeString text1, KyrUnicodeString text2) override;
};
