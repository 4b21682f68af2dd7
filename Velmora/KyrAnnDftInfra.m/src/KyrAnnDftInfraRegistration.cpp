// Registration entries of the module KyrAnnDftInfra.m: the standard-import factories of the drawing containers
// and the numerical properties of the coordinate dimension; the copy and paste of annotations.
#include "KyrEDftCoordDimensionNumProperties.h"
#include "KyrEAnnCalloutCCP.h"
#include "KyrEAnnSymbolCCP.h"
#include "KyrEAnnViewTextCCP.h"
#include "KyrEDrwAnnotationCCP.h"
#include "KyrEDrwTableCutAndPastable.h"
#include "KyrEImageStreamCCP.h"
#include "KyrExtIAnnLgcStdImportOpFactory.h"
#include "KyrExtIDftLegacyStdImportOpFactory.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnDftInfraModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIAnnLgcStdImportOpFactory, KyrExtIAnnLgcStdImportOpFactory, "KyrDrwCont"),
        KyrBOAEntry(KyrIDftLegacyStdImportOpFactory, KyrExtIDftLegacyStdImportOpFactory, "KyrDrwCont"),
        KyrBOAEntry(KyrIDrwNumericalProperties, KyrEDftCoordDimensionNumProperties, "DftCoordDimension"),
        // Copy and paste of annotations.
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwAnnotationCCP, "DrwAnnotation"),
        KyrBOAEntry(KyrICutAndPastable, KyrEAnnCalloutCCP, "AnnCallout"),
        KyrBOAEntry(KyrICutAndPastable, KyrEAnnSymbolCCP, "DrwAnnSymbol"),
        KyrBOAEntry(KyrICutAndPastable, KyrEAnnViewTextCCP, "AnnViewText"),
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwTableCutAndPastable, "DrwTable"),
        KyrBOAEntry(KyrICutAndPastable, KyrEImageStreamCCP, "AnnRasterImageStream"),
    };
    static const KyrRegModule module = {"KyrAnnDftInfra.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
