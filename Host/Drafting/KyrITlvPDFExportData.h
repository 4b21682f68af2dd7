// The repair of an exported copy when the host exports a drawing to its 2D-layout form: every copied object is
// asked for this interface once the copy is made, and its one operation is called until it stops answering
// S_FALSE.
#pragma once
#include "KyrBaseUnknown_Associations.h"
#include "KyrITlvExportContext.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITlvPDFExportData;

class KyrITlvPDFExportData : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Repairs the copy the extension is attached to: S_OK when done, S_FALSE when an object it depends on is
    // not exported yet (the host asks again later), E_UNEXPECTED or E_FAIL on a failure.
    virtual HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) = 0;
};
typedef KyrSmartPtr<KyrITlvPDFExportData> KyrITlvPDFExportData_var;
