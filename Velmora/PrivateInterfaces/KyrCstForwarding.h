// KyrICst passed on to another object's KyrICst (the constraint a dimension stands for): queries to Target(),
// changes to GuardedTarget() (by default the same). Without a target each slot answers what an object without
// constraint answers: type 0, CstMode_ERROR, values -1.0, null elements, E_FAIL for SetCstElement, no change.
#pragma once
#include "KyrICst.h"

class KyrCstForwarding : public KyrICst {
public:
    int GetCstType() override;
    KyrListValKyrBaseUnknown_var GetCstList() override;
    KyrUnicodeString GetCstAttribute(const KyrUnicodeString& name) override;
    // A host error raised by the target is caught and answered as -1.0.
    double ReadCstValue() override;
    void SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int flag) override;
    void SetCstRealAttribute(const KyrUnicodeString& name, double value, int flag) override;
    KyrUnicodeString GetCstMode() override;
    void SetCstMode(KyrUnicodeString mode) override;
    KyrBaseUnknown_var GetCstElement(int index) override;
    // Each output gets the target's element of that index; without a target they are left as they are.
    void GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) override;
    HRESULT SetCstElement(int index, KyrBaseUnknown* element) override;
    KyrListValKyrBaseUnknown_var GetValues() override;
    double GetCstValue(int index) override;
    void SetCstValueParameter(int index, KyrIPnxParm_var parameter) override;
    void SetCstParameter(KyrIPnxParm_var parameter) override;
    void SetCstValue(int index, double value) override;
    int GetCstLevel() override;
    void SetAngleSector(int sector) override;
    int GetAngleSector() override;

protected:
    virtual KyrICst_var Target() = 0;
    virtual KyrICst_var GuardedTarget() { return Target(); }
};
