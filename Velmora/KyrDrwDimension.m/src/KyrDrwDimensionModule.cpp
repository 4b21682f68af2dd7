// Registration entries of the module KyrDrwDimension.m.
#include <iterator>

#include "KyrDimExtIVisProperties.h"
#include "KyrEDrwSettingsProvider.h"
#include "KyrEDrwViewLegacyServices.h"
#include "KyrEViewAnnGeometryConnectionProvider.h"
#include "KyrDrwDimClipping.h"
#include "KyrDrwDimDimensionMdlLocal.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimDimensionFeat.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDressUp.h"
#include "KyrDrwDimExtensionLine.h"
#include "KyrDrwDimFormat.h"
#include "KyrDrwDimSecondaryValueSubset.h"
#include "KyrDrwDimFrame.h"
#include "KyrDrwDimNumericalProperties.h"
#include "KyrDrwDimFunnel.h"
#include "KyrDrwDimText.h"
#include "KyrDrwDimTolerance.h"
#include "KyrDrwDimValueComponent.h"
#include "KyrDrwDimValueEarlyExt.h"
#include "KyrDrwDimValueEarlySynchronize.h"
#include "KyrDrwDimValueSubset.h"
#include "KyrEDftDimChamfer.h"
#include "KyrEDftMirroringAxisForDim.h"
#include "KyrEDrwDimEltAssocOnGeom.h"
#include "KyrEAnnMigrate.h"
#include "KyrEDrwDimAnnIsolate.h"
#include "KyrDrwDimDimensionForOrientable.h"
#include "KyrDrwDimDimensionForMarkupable.h"
#include "KyrEDftDimCumulate.h"
#include "KyrEDrwDimLinesEarlySynchronize.h"
#include "KyrEDrwDimensionEarlySynchronize.h"
#include "KyrDrwLgcEarlyUndoRedo.h"
#include "KyrVelmoraModules.h"
#include "KyrDrwDimSubscription.h"
#include "KyrDimensionVisu.h"
#include "KyrDrwDimEarlysUndoRedo.h"
#include "KyrDrwDimUndoRedo.h"
#include "KyrEDrwDimEarlyCCP.h"
#include "KyrEDrwDimensionEarlyLifeCycleObject.h"
#include "KyrEDrwDimensionEarlySubscriber.h"
#include "KyrDrwDimForLocalRef.h"
#include "KyrE2DLineAnnForeShortenedReferenceDeletionObservable.h"
#include "KyrE2DLineAnnForeShortenedReferenceModificationObservable.h"
#include "KyrEAnnForeshortenedBeginingPointReference.h"
#include "KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable.h"
#include "KyrEDrwDimElementWithStyle.h"
#include "KyrEDftGraphicDimension.h"
#include "KyrEAnnDimensionLineForeshortenedEditor.h"
#include "KyrEDftDimensionLineForeshortened.h"
#include "KyrDrwDimTextProperties.h"
#include "KyrEDrwDimensionAnnMarkers.h"
#include "KyrEDrwDimensionDibUpgrade.h"
#include "KyrEDrwDimensionStatusProperties.h"
#include "KyrEDrwDimensionValueEditor.h"

KyrRegModule KyrDrwDimensionModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrISpecSynchronize, KyrDrwDimValueEarlySynchronize, "KyrDrwDimValueEarly"),
        KyrBOAEntry(KyrISpecSynchronize, KyrEDrwDimLinesEarlySynchronize, "KyrDrwDimLinesEarly"),
        KyrBOAEntry(KyrISpecSynchronize, KyrEDrwDimensionEarlySynchronize, "KyrDrwDimensionEarly"),
        KyrTIEEntry(KyrIDrwDimValue, KyrDrwDimValueEarlyExt, "KyrDrwDimValueEarly"),
        KyrTIEEntry(KyrIDrwDimFakeComponent, KyrDrwDimValueEarlyExt, "KyrDrwDimValueEarly"),
        KyrBOAEntry(KyrIDrwDimFrame, KyrDrwDimFrame, "KyrDrwDimValueEarly"),
        KyrBOAEntry(KyrIDrwDimValueComponent, KyrDrwDimValueComponent, "KyrDrwDimValueSubset"),
        KyrBOAEntry(KyrIDrwDimText, KyrDrwDimText, "KyrDrwDimValueSubset"),
        KyrBOAEntry(KyrIDrwDimDressUp, KyrDrwDimDressUp, "KyrDrwDimValueSubset"),
        KyrTIEEntry(KyrIDrwDimTolerance, KyrDrwDimTolerance, "KyrDrwDimValueSubset"),
        KyrTIEEntry(KyrIDrwDimToleranceNum, KyrDrwDimTolerance, "KyrDrwDimValueSubset"),
        KyrTIEEntry(KyrIDrwDimToleranceAlphaNum, KyrDrwDimTolerance, "KyrDrwDimValueSubset"),
        KyrBOAEntry(KyrIDrwDimFormat, KyrDrwDimFormat, "KyrDrwDimValueSubset"),
        KyrBOAEntry(KyrIDrwDimFormat, KyrDrwDimSecondaryValueSubset, "KyrDrwDimSecondaryValueSubset"),
        KyrTIEEntry(KyrIDrwDimDimensionLine, KyrDrwDimDimensionLine, "KyrDrwDimLinesEarly"),
        KyrTIEEntry(KyrIDrwDimDimensionLineLinear, KyrDrwDimDimensionLine, "KyrDrwDimLinesEarly"),
        KyrTIEEntry(KyrIDrwDimDimensionLineForshortened, KyrDrwDimDimensionLine, "KyrDrwDimLinesEarly"),
        KyrTIEEntry(KyrIAnnDimensionLineForeshortened, KyrDrwDimDimensionLine, "KyrDrwDimLinesEarly"),
        // The extension lines and their funnel.
        KyrTIEEntry(KyrIDrwDimExtensionLineLinear, KyrDrwDimExtensionLine, "KyrDrwDimLinesEarly"),
        KyrTIEEntry(KyrIDrwDimExtensionLine, KyrDrwDimExtensionLine, "KyrDrwDimLinesEarly"),
        KyrBOAEntry(KyrIDrwDimFunnel, KyrDrwDimFunnel, "KyrDrwDimLinesEarly"),
        // The chamfer and cumulation settings of a dimension.
        KyrBOAEntry(KyrIDftDimChamfer, KyrEDftDimChamfer, "DrwDimension"),
        KyrBOAEntry(KyrIDftDimCumulate, KyrEDftDimCumulate, "DrwDimension"),
        // The numerical properties of a dimension's values, on 3D annotation dimensions too ("AnnDimension").
        KyrBOAEntry(KyrIDrwNumericalProperties, KyrDrwDimNumericalProperties, "DrwDimension"),
        // The dimension object, its model and its clipping.
        KyrBOAEntry(KyrIDrwDimDimension, KyrDrwDimDimension, "DrwDimension"),
        KyrTIEEntry(KyrIDrwDimDimensionMdl, KyrDrwDimDimensionMdl, "DrwDimension"),
        KyrTIEEntry(KyrIDrwDrwDimMdl, KyrDrwDimDimensionMdl, "DrwDimension"),
        KyrBOAEntry(KyrIDrwDimClipping, KyrDrwDimClipping, "DrwDimension"),
        KyrBOAEntry(KyrIDrwDimDimensionMdlLocal, KyrDrwDimDimensionMdlLocal, "DrwDimension"),
        // The dimension feature: its build, update and removal, annotation component, leaders and move.
        KyrTIEEntry(KyrIBuild, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrSpecObjectEntry(KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(LifeCycleObject, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIDrwAnnotation, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIDrwEltWithLeader, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIAnnEltWith3DLeader, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIMove2D, KyrDrwDimDimensionFeat, "DrwDimension"),
        KyrTIEEntry(KyrIDftEquivMatrixForExplode, KyrDrwDimDimensionFeat, "DrwDimension"),
        // The dimension's subscription to its connectors, activity, view and begin-point reference.
        KyrBOAEntry(KyrIDrwSubscriber, KyrDrwDimSubscription, "DrwDimension"),
        // Undo and redo of a dimension's early object, handed on to its dimension.
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwLgcEarlyUndoRedo, "KyrDrwDimensionEarly"),
        // The colour and line width of a dimension for the host's property tools.
        KyrTIEEntry(KyrIVisProperties, KyrDimExtIVisProperties, "DrwDimension"),
        // The visualisation of a dimension, alone and inside a ditto.
        KyrTIEEntry(KyrI2DGeoVisu, KyrDimensionVisu, "DrwDimension"),
        KyrTIEEntry(KyrIDftDittoVisu, KyrDimensionVisu, "DrwDimension"),
        // The subscriber of the dimension early object to the geometry the dimension rests on.
        KyrTIEEntry(KyrIDrwSubscriber, KyrEDrwDimensionEarlySubscriber, "KyrDrwDimensionEarly"),
        // The removal of the dimension early object.
        KyrBOAEntry(LifeCycleObject, KyrEDrwDimensionEarlyLifeCycleObject, "KyrDrwDimensionEarly"),
        // The copy and paste of the dimension early object.
        KyrBOAEntry(KyrICutAndPastable, KyrEDrwDimEarlyCCP, "KyrDrwDimensionEarly"),
        // Undo and redo of a dimension.
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwDimUndoRedo, "DrwDimension"),
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwDimEarlysUndoRedo, "KyrDrwDimLinesEarly"),
        KyrBOAEntry(KyrIDrwUndoRedo, KyrDrwDimEarlysUndoRedo, "KyrDrwDimValueEarly"),
        // A dimension copied as a local reference.
        KyrBOAEntry(KyrIDrwForLocalRef, KyrDrwDimForLocalRef, "DrwDimension"),
        // What may carry the begin point of a foreshortened dimension line, and the observables of such a
        // reference: deletion and modification of a 2D line, modification of a connector.
        KyrBOAEntry(KyrIAnnForeshortenedBeginingPointReference, KyrEAnnForeshortenedBeginingPointReference, "2DLine"),
        KyrTIEEntry(KyrIAnnDeletionObservable, KyrE2DLineAnnForeShortenedReferenceDeletionObservable, "2DLine"),
        KyrTIEEntry(KyrIAnnModificationObservable, KyrE2DLineAnnForeShortenedReferenceModificationObservable,
                    "2DLine"),
        KyrTIEEntry(KyrIAnnModificationObservable, KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable,
                    "DrwConnector"),
        // The view legacy services, published with their identifier, and what views and containers provide.
        KyrInterfaceEntry(KyrIDrwViewLegacyServices),
        KyrBOAEntry(KyrIDrwViewLegacyServices, KyrEDrwViewLegacyServices, "View"),
        KyrBOAEntry(KyrIAnnSettingsProvider, KyrEDrwSettingsProvider, "KyrDrwCont"),
        KyrBOAEntry(KyrIAnnGeometryConnectionProvider, KyrEViewAnnGeometryConnectionProvider, "View"),
        // The drafting style of a dimension.
        KyrBOAEntry(KyrIDftElementWithStyle, KyrEDrwDimElementWithStyle, "DrwDimension"),
        // What the legacy element of a dimension draws.
        KyrBOAEntry(KyrIDftGraphicDimension, KyrEDftGraphicDimension, "DrwDimension"),
        // The foreshortened line of a dimension, edited through the dimension.
        KyrBOAEntry(KyrIAnnDimensionLineForeshortenedEditor, KyrEAnnDimensionLineForeshortenedEditor, "DrwDimension"),
        KyrBOAEntry(KyrIDftDimensionLineForeshortened, KyrEDftDimensionLineForeshortened, "DrwDimension"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwDimTextProperties, "DrwDimension"),
        KyrBOAEntry(KyrIAnnMarkers, KyrEDrwDimensionAnnMarkers, "DrwDimension"),
        // The mirroring axis of a dimension, its point on the dimension line.
        KyrTIEEntry(KyrIDftMirroringAxis, KyrEDftMirroringAxisForDim, "DrwDimension"),
        // The fake value, the status colour and the data upgrade of a dimension.
        KyrBOAEntry(KyrIAnnDimensionValueEditor, KyrEDrwDimensionValueEditor, "DrwDimension"),
        KyrBOAEntry(KyrIAnnStatusProperties, KyrEDrwDimensionStatusProperties, "DrwDimension"),
        KyrBOAEntry(KyrIDibUpgrade, KyrEDrwDimensionDibUpgrade, "DrwDimension"),
        // What a dimension hangs on, and following new geometry while keeping its look.
        KyrBOAEntry(KyrIDrwEltAssocOnGeom, KyrEDrwDimEltAssocOnGeom, "DrwDimension"),
        // Isolating a dimension from the geometry it was made from.
        KyrBOAEntry(KyrIAnnIsolate, KyrEDrwDimAnnIsolate, "DrwDimension"),
        // Rebuilding a dimension as an annotation dimension on the same geometry.
        KyrBOAEntry(KyrIAnnMigrate, KyrEAnnMigrate, "DrwDimension"),
        // The orientation of the markups placed next to a dimension.
        KyrBOAEntry(KyrIDrwOrientable, KyrDrwDimDimensionForOrientable, "DrwDimension"),
        // The positions of the markups attached to a dimension.
        KyrBOAEntry(KyrIDrwMarkupable, KyrDrwDimDimensionForMarkupable, "DrwDimension"),
    };
    return {"KyrDrwDimension.m", entries, std::size(entries)};
}
