// Copy and paste of view texts: a view text goes into a drawing only with its own view.
#pragma once
#include "KyrDrwAnnotationCCPAdapter.h"

class KyrEAnnViewTextCCP : public KyrDrwAnnotationCCPAdapter {
    KyrDeclareClass;

public:
protected:
    // Always in a 2D-layout or tolerancing container; elsewhere only when the source's view is pasted too.
    unsigned char MayBePastedHere(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                  KyrListValKyrBaseUnknown_var* objects) override;
};
