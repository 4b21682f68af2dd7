// The dress-up of one part of a dimension value: font, bold and italic, size, slant, spacing, ratio, colour,
// scoring, blanking and the frame of the value.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIDrwDimFrame.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimDressUp;

class KyrIDrwDimDressUp : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetScoring0() = 0;
    virtual int GetScoring1() = 0;
    virtual int GetScoring2() = 0;
    virtual double GetSlant() = 0;
    virtual double GetSize() = 0;
    virtual double GetSpacing() = 0;
    virtual double GetRatio() = 0;
    virtual KyrIDrwDimFrame_var GetFrame() = 0;
    virtual void GetTextColor(int& color) = 0;
    virtual KyrUnicodeString GetFontName() = 0;
    virtual int IsBold() = 0;
    virtual int IsItalic() = 0;
    virtual void SetScoring0(int scoring) = 0;
    virtual void SetScoring1(int scoring) = 0;
    virtual void SetScoring2(int scoring) = 0;
    virtual void SetSlant(double slant) = 0;
    virtual void SetSize(double size) = 0;
    virtual void SetSpacing(double spacing) = 0;
    virtual void SetRatio(double ratio) = 0;
    virtual void SetTextColor(int color) = 0;
    virtual void SetFontName(KyrUnicodeString name) = 0;
    virtual void SetBold(unsigned char bold) = 0;
    virtual void SetItalic(unsigned char italic) = 0;
    virtual int GetBlankingMode() = 0;
    virtual void SetBlankingMode(unsigned char mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDressUp> KyrIDrwDimDressUp_var;
