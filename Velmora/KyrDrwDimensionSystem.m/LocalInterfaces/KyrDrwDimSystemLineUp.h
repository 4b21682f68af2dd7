// The line-up of a dimension system ("DrwDimSystem"): the only owner of the system's layout engine. It builds the
// engine from the system's stored settings on first need, keeps it across calls, forwards the layout operations
// to it and drops it on reset.
#pragma once
#include "KyrIDrwDimLineUp.h"

class KyrDrwSystemEngine;

class KyrDrwDimSystemLineUp : public KyrIDrwDimLineUp {
    KyrDeclareClass;

public:
    KyrDrwDimSystemLineUp() = default;
    ~KyrDrwDimSystemLineUp() override;

    // The engine's line-up, the base member's dimension line first moved through the point when one is given.
    HRESULT LineUp(const KyrMathPoint2D* point) override;
    HRESULT AlignValues() override;
    HRESULT GetBaseValuePosition(KyrMathPoint2D& position) override;
    HRESULT AddFunnel(unsigned char flag) override;
    HRESULT AddDimension(KyrBaseUnknown* dimension, unsigned char flag) override;
    HRESULT RemoveDimension(KyrBaseUnknown* dimension) override;
    HRESULT GetBaseDimension(KyrBaseUnknown** base) override;
    HRESULT SetOffset(double offset) override;
    HRESULT SetOffsetMode(int mode) override;
    HRESULT ResetEngine() override;
    HRESULT SetValueAlignmentData(int alignment, double offset) override;

    // The engine, null until built (for the system's own extensions and tests).
    KyrDrwSystemEngine* GetEngine() const { return _engine; }

private:
    // S_FALSE when an engine exists; builds it from the stored settings, leaving out the left-out dimension and
    // taking the extra one in.
    HRESULT BuildEngine(KyrBaseUnknown* leftOut, KyrBaseUnknown* extra);
    HRESULT EnsureEngine();

    KyrDrwSystemEngine* _engine = nullptr;
};
