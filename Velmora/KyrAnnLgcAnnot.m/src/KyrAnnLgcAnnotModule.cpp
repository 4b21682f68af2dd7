// Registration entries of the legacy annotation module.
#include "Extension_LgcText.h"
#include "KyrDrwSimpleText.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnLgcAnnotModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrILgcText, Extension_LgcText, "Kyr_98_1"),
        KyrInterfaceEntry(KyrILgcText),
        KyrTIEEntry(KyrIDrwSimpleText, KyrDrwSimpleText, "DrwSimpleText"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwSimpleText, "DrwSimpleText"),
        KyrBOAEntry(KyrIDrwElement, KyrDrwSimpleTextDrwElement, "DrwSimpleText"),
    };
    return {"KyrAnnLgcAnnot.m", entries, sizeof entries / sizeof entries[0]};
}
