// A sketch (a drafting view is one): its edit mode.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISketch;

class KyrISketch : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 while the sketch is in edit mode, 0 otherwise.
    virtual int IsInEditMode() = 0;
    virtual HRESULT OpenEdition(int mode) = 0;
    virtual HRESULT CloseEdition(int first, int second) = 0;
    // The sketch's absolute axis: its origin and two directions, three coordinates each.
    virtual HRESULT GetAbsolutAxisData(double origin[3], double first[3], double second[3]) = 0;
};
typedef KyrSmartPtr<KyrISketch> KyrISketch_var;
