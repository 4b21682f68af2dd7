#include "KyrDrwDimSystemFeat.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrDelete.h"
#include "KyrIModelEvents.h"
#include "KyrModifySystemChild.h"
#include "KyrNotificationDispatcher.h"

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
    KyrIDrwDimDimension_var dimension(child);
    if (dimension) {
        // The member's deletion, told as a modification of the system, reaches the system's display.
        KyrDelete deleted(child->GetImpl());
        KyrModifySystemChild modification(GetImpl(), &deleted);
        KyrIModelEvents_var events(GetImpl());
        if (KyrNotificationDispatcher* dispatcher = events ? events->GetDispatcher() : nullptr)
            dispatcher->Dispatch(&modification);
        if (!_removing) {
            KyrIDrwDimLineUp_var lineUp(GetImpl());
            if (lineUp) lineUp->RemoveDimension(dimension.get());
        }
    }
    return KyrSpecObjectExt::Remove(child, mode);
}
