// What only chamfer dimensions have: the representation type (2 one extension line, 3 two), the value format
// and the two measured values.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

// 1 "Length", 2 "Length * Length", 3 "Length * Angle", 4 "Angle * Length".
enum KyrDrwDimChfValFormat : int {};

extern const KyrIID IID_KyrIDftDimChamfer;

class KyrIDftDimChamfer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetRepresentationType(int* type) = 0;
    virtual HRESULT SetRepresentationType(int type) = 0;
    virtual HRESULT GetValueFormat(KyrDrwDimChfValFormat* format) = 0;
    virtual HRESULT SetValueFormat(KyrDrwDimChfValFormat format) = 0;
    virtual HRESULT GetValues(double* first, double* second) = 0;
};
typedef KyrSmartPtr<KyrIDftDimChamfer> KyrIDftDimChamfer_var;
