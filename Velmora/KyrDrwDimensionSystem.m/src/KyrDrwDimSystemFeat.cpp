#include "KyrDrwDimSystemFeat.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimLineUp.h"

KyrImplementExtension(KyrDrwDimSystemFeat, DataExtension, KyrSpecObjectExt, "DrwDimSystem");

// The members build themselves and the line-up lays them out: the system has no build of its own.
HRESULT KyrDrwDimSystemFeat::Build() {
    return KyrSpecObjectExt::Build();
}

int KyrDrwDimSystemFeat::Update(KyrBaseUnknown_var domain) {
    return KyrSpecObjectExt::Update(domain);
}

int KyrDrwDimSystemFeat::IsUpToDate(KyrBaseUnknown_var domain) {
    return KyrSpecObjectExt::IsUpToDate(domain);
}

void KyrDrwDimSystemFeat::remove(int mode) {
    if (_removing) return;
    _removing = 1;
    KyrSpecObjectExt::remove(mode);
    _removing = 0;
}

HRESULT KyrDrwDimSystemFeat::Remove(KyrISpecObject* child, int mode) {
    // The member's deletion reaches the system display through the system's model events, which the display
    // issue adds; no system answers them yet.
    KyrIDrwDimDimension_var dimension(child);
    if (dimension && !_removing) {
        KyrIDrwDimLineUp_var lineUp(GetImpl());
        if (lineUp) lineUp->RemoveDimension(dimension.get());
    }
    return KyrSpecObjectExt::Remove(child, mode);
}
