// The host base of the style extension of dimensions. It owns the application of a style (SetStyle) and asks the
// extension, through the operations below, what depends on the kind of dimension. SetStyle runs, in this order:
// GetStyleTypes, CheckTypeAndGaps, CheckTypeAndCumulation, CheckType, ApplyValueStyle (flag 0) and
// ApplyChamferStyle, recording each with its answer; it answers E_INVALIDARG for a null style, else the first
// failure of the two apply operations, else S_OK. The three test answers are only recorded.
#pragma once
#include "KyrDftElementWithStyle.h"

class KyrDftElementWithStyleForDimension : public KyrDftElementWithStyle {
    KyrDeclareClass;

public:
    HRESULT SetStyle(KyrIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) override;

    virtual HRESULT GetDescriptionFactorCount(const KyrUnicodeString& name, int& count) = 0;
    virtual HRESULT ApplyValueStyle(KyrIDftStyle* style, int flag) = 0;
    virtual HRESULT ApplyChamferStyle(KyrIDftStyle* style) = 0;
    virtual HRESULT CheckTypeAndGaps() = 0;
    virtual HRESULT CheckTypeAndCumulation() = 0;
    virtual HRESULT CheckType() = 0;

    // The last in/out mode of the value handed to the base (0 auto, 1 inside, 2 outside); -1 before any.
    int GetInOutValueMode() const { return _inOutValueMode; }

protected:
    void SetInOutValueMode(int mode) { _inOutValueMode = mode; }

private:
    int _inOutValueMode = -1;
};
