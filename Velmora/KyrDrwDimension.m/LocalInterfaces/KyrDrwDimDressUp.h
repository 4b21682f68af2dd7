// The dress-up of one part of a dimension value. The font is stored as its short name with separate bold and
// italic flags (shared by the main and the dual part) and rebuilt into a full name through the font list.
#pragma once
#include "KyrIDrwDimDressUp.h"

class KyrIAnnDimensionModel;

class KyrDrwDimDressUp : public KyrIDrwDimDressUp {
    KyrDeclareClass;

public:
    int GetScoring0() override;
    int GetScoring1() override;
    int GetScoring2() override;
    double GetSlant() override;
    double GetSize() override;
    double GetSpacing() override;
    double GetRatio() override;
    KyrIDrwDimFrame_var GetFrame() override;
    void GetTextColor(int& color) override;
    KyrUnicodeString GetFontName() override;
    int IsBold() override;
    int IsItalic() override;
    void SetScoring0(int scoring) override;
    void SetScoring1(int scoring) override;
    void SetScoring2(int scoring) override;
    void SetSlant(double slant) override;
    void SetSize(double size) override;
    void SetSpacing(double spacing) override;
    void SetRatio(double ratio) override;
    void SetTextColor(int color) override;
    void SetFontName(KyrUnicodeString name) override;
    void SetBold(unsigned char bold) override;
    void SetItalic(unsigned char italic) override;
    int GetBlankingMode() override;
    void SetBlankingMode(unsigned char mode) override;

private:
    int GetScoring(int entry);
    void SetScoring(int entry, int scoring);
    // Bold or italic: the stored flag, else whether the stored font's style has it.
    int HasStyle(bool bold);
};
