// Registration entries of the module KyrAnnDftInfra.m: the standard-import factories of the drawing containers
// and the numerical properties of the coordinate dimension; the copy and paste of annotations.
#include "KyrEDftCoordDimensionNumProperties.h"
#include "KyrEAnnCalloutCCP.h"
#include "KyrEAnnSymbolCCP.h"
#include "KyrEAnnViewTextCCP.h"
#include "KyrEDrwAnnotationCCP.h"
#include "KyrEDrwTableCutAndPastable.h"
#include "KyrEImageStreamCCP.h"
#include "KyrDrwAnnotationComponentForLocalRef.h"
#include "KyrEDrwParmExtLinkCCP.h"
#include "KyrEDrwParmExtLinkForOpen.h"
#include "KyrEDrwParmIntLinkCCP.h"
#include "KyrEDrwParmLinkForLocalRef.h"
#include "KyrEDrwParmSelfLinkCCP.h"
#include "KyrAnnStatusColorRepository.h"
#include "KyrEDrwContStatusColorRepositories.h"
#include "KyrDrwLgcUndoRedo.h"
#include "KyrAnnExtIVisProperties.h"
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
        // Parameter links after paste, open and local reference.
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwParmExtLinkCCP, "DrwParmExtLink"),
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwParmIntLinkCCP, "DrwParmIntLink"),
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwParmSelfLinkCCP, "DrwParmSelfLink"),
        KyrBOAEntry(KyrIDftExternalLinkForOpen, KyrEDrwParmExtLinkForOpen, "DrwParmExtLink"),
        KyrBOAEntry(KyrIDrwForLocalRef, KyrEDrwParmExtLinkForLocalRef, "DrwParmExtLink"),
        KyrBOAEntry(KyrIDrwForLocalRef, KyrEDrwParmIntLinkForLocalRef, "DrwParmIntLink"),
        KyrBOAEntry(KyrIDrwForLocalRef, KyrDrwAnnotationComponentForLocalRef, "DrwSimpleText"),
        // Status colours of drawing containers.
        KyrInterfaceEntry(KyrIAnnStatusColorRepository),
        KyrInterfaceEntry(KyrIAnnStatusColorRepositories),
        KyrBOAEntry(KyrIAnnStatusColorRepository, KyrAnnStatusColorRepository, "KyrAnnStatusColorRepository"),
        KyrBOAEntry(KyrIAnnStatusColorRepositories, KyrEDrwContStatusColorRepositories, "KyrDrwCont"),
        // Undo and redo of annotations drawn through a legacy element.
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwLgcUndoRedo, "DrwSimpleText"),
        // Graphic properties of texts and geometric tolerances.
        KyrBOAEntry(KyrIVisProperties, KyrAnnExtIVisProperties, "DrwSimpleText"),
    };
    static const KyrRegModule module = {"KyrAnnDftInfra.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
