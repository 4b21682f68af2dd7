// A drafting table.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwTable;

class KyrIDrwTable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the managers of the contents the table's cells show.
    virtual HRESULT GetContentManagers(KyrListValKyrBaseUnknown_var& managers) = 0;
};
typedef KyrSmartPtr<KyrIDrwTable> KyrIDrwTable_var;
