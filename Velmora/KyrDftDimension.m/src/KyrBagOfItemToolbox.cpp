#include "KyrBagOfItemToolbox.h"

#include "KyrIDftBalloon.h"
#include "KyrIDftRough.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwLeader.h"
#include "KyrIDrwRough.h"
#include "KyrISpecObject.h"

namespace {
// The annotation owning the reference (through a leader of it: depth 1) answering one of the two interfaces:
// depth + 1; else 0.
template <class First, class Second>
int OwnedBy(KyrBaseUnknown* reference) {
    KyrISpecObject_var feature(reference);
    if (!feature) return 0;
    KyrISpecObject_var annotation = KyrAdopt(feature->GetFather());
    if (!annotation) return 0;
    int depth = 0;
    if (KyrIDrwLeader_var(annotation.get())) {
        annotation = KyrAdopt(annotation->GetFather());
        depth = 1;
    }
    if (!annotation) return 0;
    if (KyrSmartPtr<First>(annotation.get()) || KyrSmartPtr<Second>(annotation.get())) return depth + 1;
    return 0;
}
}  // namespace

int KyrBagOfItemToolbox::IsABalloonAssoc(KyrBaseUnknown* reference) {
    return OwnedBy<KyrIDftBalloon, KyrIDrwBalloon>(reference);
}

int KyrBagOfItemToolbox::IsARoughnessAssoc(KyrBaseUnknown* reference) {
    return OwnedBy<KyrIDftRough, KyrIDrwRough>(reference);
}
