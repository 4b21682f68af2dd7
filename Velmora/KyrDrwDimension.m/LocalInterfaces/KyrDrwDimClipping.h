// The clipping of a dimension ("DrwDimension"): the only writer of its three stored values, a mode kept as 0
// (none) or mode + 2, and a point of the view or a length. Older dimensions store the modes 1 and 2 as they are.
#pragma once
#include "KyrIDrwDimClipping.h"
#include "KyrMetaClass.h"

class KyrDrwDimClipping : public KyrIDrwDimClipping {
    KyrDeclareClass;

public:
    static KyrDrwDimClipping* CreateInstance();

    HRESULT SetClipping(const double* point, int mode) override;
    HRESULT RemoveClipping() override;
    HRESULT GetClipping(double* point, int& mode) override;
    HRESULT GetClippingMode(int& mode) override;
    int GetStoredClippingMode() override;

private:
    // Writes the two values and the stored mode; nothing when mode 0 meets a dimension never clipped.
    HRESULT WriteClipping(double x, double y, int mode);
};
