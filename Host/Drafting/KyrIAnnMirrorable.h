// An annotation shown mirrored in its view.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnMirrorable;

class KyrIAnnMirrorable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The mirror mode: 0 or 1 no mirror, 2, 3 and 4 a mirror about one or two axes.
    virtual int GetMirrorMode() = 0;
};
typedef KyrSmartPtr<KyrIAnnMirrorable> KyrIAnnMirrorable_var;
