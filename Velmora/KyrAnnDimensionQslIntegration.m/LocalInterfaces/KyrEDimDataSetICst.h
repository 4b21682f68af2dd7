// A dimensional data set ("AnnDimensionalDataSet") as a constraint: its type and mode from its owning dimension,
// its elements the referenced elements of its items, its value the stored value of its value parameter. The
// switch to constrained hands the data set to the solver and follows its value parameter; the switch to
// measured takes it back.
#pragma once
#include "KyrICst.h"

class KyrEDimDataSetICst : public KyrICst {
    KyrDeclareClass;

public:
    ~KyrEDimDataSetICst() override;

    int GetCstType() override;
    KyrListValKyrBaseUnknown_var GetCstList() override { return {}; }
    // The mode text, whatever the name.
    KyrUnicodeString GetCstAttribute(const KyrUnicodeString& name) override;
    double ReadCstValue() override { return GetCstValue(1); }
    void SetCstAttribute(const KyrUnicodeString&, const KyrUnicodeString&, int) override {}
    void SetCstRealAttribute(const KyrUnicodeString&, double, int) override {}
    KyrUnicodeString GetCstMode() override;
    void SetCstMode(KyrUnicodeString mode) override;
    KyrBaseUnknown_var GetCstElement(int index) override;
    void GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) override;
    HRESULT SetCstElement(int, KyrBaseUnknown*) override { return E_NOTIMPL; }
    KyrListValKyrBaseUnknown_var GetValues() override { return {}; }
    double GetCstValue(int index) override;
    void SetCstValueParameter(int, KyrIPnxParm_var) override {}
    void SetCstParameter(KyrIPnxParm_var) override {}
    // A non-finite value is refused.
    void SetCstValue(int index, double value) override;
    int GetCstLevel() override { return 1; }
    void SetAngleSector(int) override {}
    int GetAngleSector() override { return 1; }

private:
    void SubscribeToValue();
    void UnsubscribeFromValue();
    void OnValueChanged();
    // The items of the data set's geometry connection; false when it answers none.
    bool ListItems(KyrListValKyrBaseUnknown_var& items);

    int _subscription = 0;
    const void* _subscriber = nullptr;  // the feature the callback was registered for
};
