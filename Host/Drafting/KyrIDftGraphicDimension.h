// What the legacy element of a dimension draws: its end symbols and their segments, the elements of its
// dimension line, its other elements and the texts around its value.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftGraphicDimension;

// The sub-texts of a dimension as GetSubTexts gives them.
struct KyrDftDimSubTexts {
    int reserved = 0;  // never written by GetSubTexts
    KyrUnicodeString mainText;
    KyrUnicodeString beforeText;
    KyrUnicodeString afterText;
    unsigned char hasTolerance = 0;
    KyrUnicodeString upperText;
    KyrUnicodeString lowerText;
    KyrUnicodeString toleranceText;
    KyrUnicodeString prefixText;
    KyrUnicodeString suffixText;
    KyrUnicodeString aboveText;
    KyrUnicodeString belowText;
};

class KyrIDftGraphicDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetNumberOfSymbols(int& count) = 0;
    // The tip of symbol index (1 to the number of symbols).
    virtual HRESULT GetSymbolPosition(int index, KyrMathPoint2D* point) = 0;
    virtual HRESULT GetNumberOfSymbolElements(int index, int& count) = 0;
    virtual HRESULT GetSymbolElement(int index, int element, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                                     int& kind) = 0;
    virtual HRESULT GetNumberOfLineElements(int& count) = 0;
    virtual HRESULT GetLineElement(int element, int& kind, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                                   int& form) = 0;
    virtual HRESULT GetNumberOfOtherElements(int& count) = 0;
    virtual HRESULT GetOtherElement(int element, int& first, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                                    int& second) = 0;
    virtual HRESULT GetSubTexts(KyrDftDimSubTexts& texts) = 0;
};
typedef KyrSmartPtr<KyrIDftGraphicDimension> KyrIDftGraphicDimension_var;
