// A picture of a drawing: a marker, answering it is the whole meaning.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwPicture;

class KyrIDrwPicture : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDrwPicture> KyrIDrwPicture_var;
