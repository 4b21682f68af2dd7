// The text style of an annotation or a sub-text: font, colour, character parameters, bold and italic.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwTextStyle;

class KyrIDrwTextStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrUnicodeString GetFontName() = 0;
    virtual void SetFontName(const KyrUnicodeString& name) = 0;
    virtual void GetPoliceParameters(KyrUnicodeString& name, double& size) = 0;
    virtual void SetPoliceParameters(const KyrUnicodeString& name, double size) = 0;
    // The colour's components, each 0 to 255.
    virtual void GetColor(int& red, int& green, int& blue) = 0;
    // The colour packed as red, green and blue from the highest byte down; the lowest byte is not read.
    virtual int GetColor() = 0;
    virtual void SetColor(int red, int green, int blue) = 0;
    virtual void GetCharacterParameters(double& height, double& width, int& fixedRatioMode, double& slant,
                                        double& spacing) = 0;
    virtual void SetCharacterParameters(double height, double width, int fixedRatioMode, double slant,
                                        double spacing) = 0;
    virtual bool IsBold() = 0;
    virtual void SetBold(bool bold) = 0;
    virtual bool IsItalic() = 0;
    virtual void SetItalic(bool italic) = 0;
};
typedef KyrSmartPtr<KyrIDrwTextStyle> KyrIDrwTextStyle_var;
