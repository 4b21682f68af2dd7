// The older foreshortened-line interface of a dimension, forwarded to its foreshortened-line editor: refused
// modes and behaviours before the editor is called, a negative editor answer E_UNEXPECTED, S_FALSE made S_OK.
#pragma once
#include "KyrIDftDimensionLineForeshortened.h"

class KyrEDftDimensionLineForeshortened : public KyrIDftDimensionLineForeshortened {
    KyrDeclareClass;

public:
    HRESULT GetValueLocationMode(int& mode) override;
    HRESULT GetSegmentOrientationMode(int& mode) override;
    HRESULT GetForeShortenAngle(double& angle) override;
    HRESULT GetForeShortenSymbolScale(double& scale) override;
    HRESULT GetForeShortenSegmentRatio(double& ratio) override;
    HRESULT SetValueLocationMode(int mode) override;
    HRESULT SetSegmentOrientationMode(int mode) override;
    HRESULT SetForeShortenAngle(double angle) override;
    HRESULT SetForeShortenSymbolScale(double scale) override;
    HRESULT SetForeShortenSegmentRatio(double ratio) override;
    HRESULT GetBeginingPoint(KyrMathPoint2D& point) override;
    HRESULT SetMoveBehavior(int behavior) override;
    HRESULT GetMoveBehavior(int& behavior) override;
    HRESULT SetBeginingPointReference(KyrBaseUnknown* reference) override;
    HRESULT SetBeginingPointReferencePosition(const KyrMathPoint2D& position) override;
    HRESULT IsForeshorten(unsigned char& on) override;
    HRESULT SetForeshorten(unsigned char on) override;
};
