// A dimensional data set ("AnnDimensionalDataSet") as a dimensional constraint: its value parameter (the owning
// dimension's "valAsAngle" or "valAsLength" while it acts as a constraint, a volatile "DimensionValue" of its
// measure otherwise); every other slot gives a fixed answer.
#pragma once
#include "KyrIDimCst.h"

class KyrEDimDataSetDimCst : public KyrIDimCst {
    KyrDeclareClass;

public:
    int GetDimCstDimension() override { return 2; }
    KyrUnicodeString GetSignMode() override;
    // Null (after an internal check) when a link is missing.
    KyrIPnxParm_var GetValueParameter() override;
    KyrUnicodeString GetOrientation() override;
    HRESULT IsReference() override { return S_FALSE; }
    KyrDimMath GetDimMath() override { return KyrDimMath(); }
    KyrDimMath GetDimMathInContext() override { return KyrDimMath(); }
    // Slots 8 to 10 empty their outputs.
    HRESULT GetDimSupport(KyrBaseUnknown_var& support) override;
    HRESULT GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                              KyrIContainer* container) override;
    HRESULT GetDimContext(KyrBaseUnknown_var& context) override;
    bool GetDimCstBoolean() override { return false; }
    int GetDimCstSide() override { return 0; }
    int GetDimCstPosition() override { return 0; }
    int GetDimCstInteger(int) override { return 0; }
    int GetDimCstAngleSector() override { return 0; }
    // A new one-entry array of the value parameter (count 1); null, count 0, without one.
    KyrBaseUnknown_var* ListValueParameters(int& count) override;
    void SetDimCstInteger(int) override {}
    int GetDimCstLevel() override { return 0; }
    KyrIDimDimensionStyle_var GetDimensionStyle() override { return nullptr; }
    HRESULT UpdateDimCst() override { return E_FAIL; }
    HRESULT SetDimCstItem(KyrBaseUnknown*, int) override { return E_FAIL; }
    void SetDimCstReference(int) override {}
    HRESULT IsDimCstDriving() override { return S_FALSE; }
    HRESULT ResetDimCst() override { return E_FAIL; }
};
