// The text style of a legacy annotation or sub-text ("DrwTextStyle"): font name through the drafting font list,
// packed colour, character parameters, bold and italic (stored flags, else the font's style). The font name can
// still be written; every other change is refused.
#pragma once
#include "KyrIDrwTextStyle.h"

class KyrDrwTextStyle : public KyrIDrwTextStyle {
    KyrDeclareClass;

public:
    KyrUnicodeString GetFontName() override;
    void SetFontName(const KyrUnicodeString& name) override;
    void GetPoliceParameters(KyrUnicodeString& name, double& size) override;
    void SetPoliceParameters(const KyrUnicodeString& name, double size) override;
    void GetColor(int& red, int& green, int& blue) override;
    int GetColor() override;
    void SetColor(int red, int green, int blue) override;
    void GetCharacterParameters(double& height, double& width, int& fixedRatioMode, double& slant,
                                double& spacing) override;
    void SetCharacterParameters(double height, double width, int fixedRatioMode, double slant,
                                double spacing) override;
    bool IsBold() override;
    void SetBold(bool bold) override;
    bool IsItalic() override;
    void SetItalic(bool italic) override;

private:
    // The stored flag of that name ("Bold", "Italic") or, without one, whether the font's style has that bit.
    bool Flag(const char* name, int bit);
};
