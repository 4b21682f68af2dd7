// Registration entries of the 3D annotation module.
#include "KyrEAnnAssAnnotationSet.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnAssAnnotationModule() {
    static const KyrRegEntry entries[] = {
        KyrInterfaceEntry(KyrIAnnAssAnnotation),
        KyrBOAEntry(KyrIAnnAnnotationSet, KyrEAnnAssAnnotationSet, "AnnAssAnnotationSet"),
    };
    return {"KyrAnnAssAnnotation.m", entries, sizeof entries / sizeof entries[0]};
}
