// A sheet of the 2D-layout application: answered by a sheet made one (KyrDrwSheet::SetLayoutSheet).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITlvSheet;

class KyrITlvSheet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrITlvSheet> KyrITlvSheet_var;
