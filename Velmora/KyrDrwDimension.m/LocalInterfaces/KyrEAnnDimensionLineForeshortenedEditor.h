// The foreshortened-line editor of a dimension: each operation forwards to the foreshortened interface of the
// dimension's line, checks its answer and, after a change, rebuilds the dimension in mode 22 (values, modes,
// behaviour) or updates it (begin-point reference, its position, the flag, isolation).
#pragma once
#include "KyrIAnnDimensionLineForeshortenedEditor.h"

class KyrEAnnDimensionLineForeshortenedEditor : public KyrIAnnDimensionLineForeshortenedEditor {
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
    HRESULT IsBeginingPointAssociative(unsigned char& associative) override;
    HRESULT Isolate() override;
};
