#include "KyrDrwSimpleText.h"

#include "KyrExtensionClass.h"

KyrImplementClass(KyrDrwSimpleTextAdapter, Implementation, KyrLgcAnnAnnotation, KyrNull);
KyrImplementExtension(KyrDrwSimpleText, CodeExtension, KyrDrwSimpleTextAdapter, "DrwSimpleText");

KyrIDrwAnnFrame_var KyrDrwSimpleTextAdapter::GetGlobalFrame() {
    return nullptr;
}

KyrString KyrDrwSimpleText::GetType() {
    static const KyrString type("AnnText");
    return type;
}
