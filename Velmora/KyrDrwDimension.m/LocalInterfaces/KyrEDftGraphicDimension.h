// What the legacy element of a dimension draws, read with the legacy drafting routines: its end symbols and
// their segments, the elements of its dimension line, its other elements and the sub-texts around its value.
// Each call opens and closes its own read context in the dimension's text-group version.
#pragma once
#include "KyrIDftGraphicDimension.h"

class KyrEDftGraphicDimension : public KyrIDftGraphicDimension {
    KyrDeclareClass;

public:
    HRESULT GetNumberOfSymbols(int& count) override;
    HRESULT GetSymbolPosition(int index, KyrMathPoint2D* point) override;
    HRESULT GetNumberOfSymbolElements(int index, int& count) override;
    HRESULT GetSymbolElement(int index, int element, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                             int& kind) override;
    HRESULT GetNumberOfLineElements(int& count) override;
    HRESULT GetLineElement(int element, int& kind, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                           int& form) override;
    HRESULT GetNumberOfOtherElements(int& count) override;
    HRESULT GetOtherElement(int element, int& first, KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c,
                            int& second) override;
    HRESULT GetSubTexts(KyrDftDimSubTexts& texts) override;

    // The number of the dimension's legacy element, 0 when it has none. Makes the element's legacy model and
    // the drawing's font mapping table current.
    static int GetLegacyElement(KyrBaseUnknown* dimension);
};
