// Registration entries of the module KyrAnnDftInfra.m: the standard-import factories of the drawing containers,
// the numerical properties of the coordinate dimension, the copy and paste of annotations, and their move and
// explode extensions.
#include "KyrDftCoordDimensionFeat.h"
#include "KyrDftCoordDimensionFormat.h"
#include "KyrDrwAnnNumericalDescription.h"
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
// The annotation factories of views.
#include "KyrDrwAnnotationFactory.h"
#include "KyrEViewAnnFactory.h"
#include "KyrEDftCoordDimensionNumProperties.h"
#include "KyrEAnn2DSymbolMove2D.h"
#include "KyrEAnnIndicEdgeMove.h"
#include "KyrEAnnViewTextMove.h"
#include "KyrEDftBalloonMove.h"
#include "KyrEDftDatumFeatureMove.h"
#include "KyrEDftDatumTargetMove.h"
#include "KyrEDftGDTMove.h"
#include "KyrEDftRoughMove.h"
#include "KyrEDrwTextMove.h"
#include "KyrEDrwWeldingMove.h"
#include "KyrEAnnCalloutTextExplode.h"
#include "KyrDrwDimSystemMove2D.h"
#include "KyrEDrwTableMove.h"
#include "KyrEDftArrowMove2D.h"
#include "KyrEDrwArrowMove2D.h"
#include "KyrEDrwLeaderMove2D.h"
#include "KyrEDftCoordDimensionMove.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrPathInView.h"
#include "KyrEDrwDimSystemOwner.h"
#include "KyrEAnnCalloutSheetViewsObserver.h"
#include "KyrEDetailCalloutAnnBaseRef.h"
#include "KyrExtIAnnLgcStdImportOpFactory.h"
#include "KyrExtIDftLegacyStdImportOpFactory.h"
#include "KyrVelmoraModules.h"
#include "KyrDrwDimIsolate.h"
#include "KyrEDrwAnnotationIsolate.h"
#include "KyrEDrwDimSystemIsolate.h"
// Copy and paste of dimensions and dimension systems.
#include "KyrDrwDimSystemCCP.h"
#include "KyrEDrwDimensionCCP.h"

// The module description is built on the first call and shared by later ones: both objects below
// are function-local statics, initialised once, in the order in which they are written. The table
// has to come first because the module record takes its address and its size. A new extension
// needs its header among the includes above and one entry in the table for each interface it
// answers on each type. An extension class that has no entry here still compiles, since nothing in
// this function refers to it.
KyrRegModule KyrAnnDftInfraModule() {
    // Most entries tie an interface to the class that answers it and to the type name on which it
    // does so; the interface entries carry the interface alone, and the feature entry a class and
    // a type. A class answering several interfaces is repeated: KyrPathInView has two entries on
    // "KyrPathObject", matching its two base interfaces. Move and explode usually come as such a
    // pair on one class, but "AnnCalloutText" has the explode alone, and "DftArrow", "DrwArrow"
    // and "DrwLeader" have the move alone. The type names are plain strings, so a misspelt one is
    // not caught by the compiler.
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
        KyrInterfaceEntry(KyrIAnnNumericalDescription),
        KyrInterfaceEntry(KyrIAnnStatusColorRepositories),
        KyrBOAEntry(KyrIAnnStatusColorRepository, KyrAnnStatusColorRepository, "KyrAnnStatusColorRepository"),
        KyrBOAEntry(KyrIAnnStatusColorRepositories, KyrEDrwContStatusColorRepositories, "KyrDrwCont"),
        // Undo and redo of annotations drawn through a legacy element.
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwLgcUndoRedo, "DrwSimpleText"),
        // Graphic properties of texts and geometric tolerances.
        KyrBOAEntry(KyrIVisProperties, KyrAnnExtIVisProperties, "DrwSimpleText"),
        // The 2D move and explode of drafting annotations.
        KyrTIEEntry(KyrIMove2D, KyrEAnn2DSymbolMove2D, "DrwAnnSymbol"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEAnn2DSymbolMove2D, "DrwAnnSymbol"),
        KyrTIEEntry(KyrIMove2D, KyrEAnnIndicEdgeMove, "AnnIndicatorEdge"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEAnnIndicEdgeMove, "AnnIndicatorEdge"),
        KyrTIEEntry(KyrIMove2D, KyrEAnnViewTextMove, "AnnViewText"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEAnnViewTextMove, "AnnViewText"),
        KyrTIEEntry(KyrIMove2D, KyrEDftBalloonMove, "DftBalloon"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftBalloonMove, "DftBalloon"),
        KyrTIEEntry(KyrIMove2D, KyrEDftDatumFeatureMove, "DftDatumFeature"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftDatumFeatureMove, "DftDatumFeature"),
        KyrTIEEntry(KyrIMove2D, KyrEDftDatumTargetMove, "DftDatumTarget"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftDatumTargetMove, "DftDatumTarget"),
        KyrTIEEntry(KyrIMove2D, KyrEDftGDTMove, "DftGDT"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftGDTMove, "DftGDT"),
        KyrTIEEntry(KyrIMove2D, KyrEDftRoughMove, "DftRough"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftRoughMove, "DftRough"),
        KyrTIEEntry(KyrIMove2D, KyrEDrwTextMove, "DrwText"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDrwTextMove, "DrwText"),
        KyrTIEEntry(KyrIMove2D, KyrEDrwWeldingMove, "DrwWelding"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDrwWeldingMove, "DrwWelding"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEAnnCalloutTextExplode, "AnnCalloutText"),
        KyrTIEEntry(KyrIMove2D, KyrEDrwTableMove, "DrwTable"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDrwTableMove, "DrwTable"),
        KyrBOAEntry(KyrIMove2D, KyrEDftArrowMove2D, "DftArrow"),
        KyrBOAEntry(KyrIMove2D, KyrEDrwArrowMove2D, "DrwArrow"),
        KyrBOAEntry(KyrIMove2D, KyrEDrwLeaderMove2D, "DrwLeader"),
        KyrTIEEntry(KyrIMove2D, KyrEDftCoordDimensionMove, "DftCoordDimension"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrEDftCoordDimensionMove, "DftCoordDimension"),
        KyrTIEEntry(KyrIMove2D, KyrDrwDimSystemMove2D, "DrwDimSystem"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrDrwDimSystemMove2D, "DrwDimSystem"),
        // The view of annotations and path objects.
        KyrBOAEntry(KyrIDrwEltInView, KyrEDrwAnnotationEltInView, "DrwAnnotation"),
        KyrTIEEntry(KyrIDrwEltInView, KyrPathInView, "KyrPathObject"),
        KyrTIEEntry(KyrISketchElement, KyrPathInView, "KyrPathObject"),
        KyrBOAEntry(KyrIOwner, KyrEDrwDimSystemOwner, "DrwDimSystem"),
        KyrBOAEntry(KyrISheetViewsObserver, KyrEAnnCalloutSheetViewsObserver, "AnnCallout"),
        KyrBOAEntry(KyrIAnnBaseReference, KyrEDetailCalloutAnnBaseRef, "DrwDetailCallout"),
        KyrBOAEntry(KyrIAnnNumericalDescription, KyrDrwAnnNumericalDescription, "KyrDrwAnnNumericalDescription"),
        KyrBOAEntry(KyrIDrwDimFormat, KyrDftCoordDimensionFormat, "DftCoordDimension"),
        // The coordinate dimension feature.
        KyrTIEEntry(KyrIDrwText, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIDrwPrivateText, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIDrwEltWithLeader, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIAnnEltWith3DLeader, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrSpecObjectEntry(KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIBuild, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIDrwUndoRedo, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDftCoordDimensionFeat, "DftCoordDimension"),
        // Isolation of dimensions, annotations and leaders, and dimension systems.
        KyrBOAEntry(KyrIIsolate, KyrDrwDimIsolate, "DrwDimension"),
        KyrBOAEntry(KyrIIsolate, KyrEDrwAnnotationIsolate, "DrwAnnotation"),
        KyrBOAEntry(KyrIIsolate, KyrEDrwDimSystemIsolate, "DrwDimSystem"),
        // Copy and paste of dimensions and dimension systems.
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwDimensionCCP, "DrwDimension"),
        KyrBOAEntry(KyrICutAndPastable, KyrDrwDimSystemCCP, "DrwDimSystem"),
        // The annotation factories of views.
        KyrBOAEntry(KyrIAnnFactory, KyrEViewAnnFactory, "View"),
        KyrBOAEntry(KyrIDrwAnnotationFactory, KyrDrwAnnotationFactory, "View"),
    };
    // The count is derived from the array, so adding or removing an entry needs no second edit:
    // the byte size of the table divided by that of one entry gives the number of rows. This works
    // because entries is still a real array here; through a pointer the division would give a
    // wrong count. The record keeps the address of the table without copying its rows, which is
    // why the table is static: an automatic array would be gone once the function returns.
    static const KyrRegModule module = {"KyrAnnDftInfra.m", entries, sizeof entries / sizeof entries[0]};
    // The record is returned by value, yet the copy still points to the one static table, which
    // lives until the program ends. Callers may therefore keep the copy, and repeated calls hand
    // out the same rows.
    return module;
}
