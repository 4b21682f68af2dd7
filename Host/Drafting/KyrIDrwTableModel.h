// The model of a drafting table.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwTableModel;

class KyrIDrwTableModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Unsets the table's link to the bill of material it shows; S_FALSE when it had none.
    virtual HRESULT UnsetLinkToBOM() = 0;
};
typedef KyrSmartPtr<KyrIDrwTableModel> KyrIDrwTableModel_var;
