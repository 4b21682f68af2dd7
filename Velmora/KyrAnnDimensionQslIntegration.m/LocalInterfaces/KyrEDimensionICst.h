// An annotation dimension seen as a constraint ("AnnDimension"): every slot but the second passed to the KyrICst
// of the dimension's dimensional data set. Without a data set, or one that answers no KyrICst, each slot answers
// what a drafting dimension without constraint answers (E_FAIL for statuses) instead of calling through null.
#pragma once
#include "KyrICst.h"

class KyrEDimensionICst : public KyrICst {
    KyrDeclareClass;

public:
    int GetCstType() override;
    // An empty list, without asking the data set.
    KyrListValKyrBaseUnknown_var GetCstList() override { return {}; }
    KyrUnicodeString GetCstAttribute(const KyrUnicodeString& name) override;
    double ReadCstValue() override;
    void SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int flag) override;
    void SetCstRealAttribute(const KyrUnicodeString& name, double value, int flag) override;
    KyrUnicodeString GetCstMode() override;
    void SetCstMode(KyrUnicodeString mode) override;
    KyrBaseUnknown_var GetCstElement(int index) override;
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

private:
    // The data set's KyrICst, null when any link is missing.
    KyrICst_var DataSetCst();
};
