// Registration entries of the module Quillmark.m: views, sheets, drawings, templates and dimensions as the host's
// annotations see them.
#include "KyrDftCoordDimensionDrwElement.h"
#include "KyrDrwAssocOriDrwElement.h"
#include "KyrDrwAssocPosDrwElement.h"
#include "KyrDrwDimSystemElement.h"
#include "KyrDrwDittoWithLeader.h"
#include "KyrEAnnAnnotationDitto.h"
#include "KyrEDrwDetailAnnDitto.h"
#include "KyrEDrwDetailDftElementWithLeader.h"
#include "KyrEDrwDetailDrwAnnotationEditor.h"
#include "KyrEAnn2DSymbolCatalogIntegration.h"
#include "KyrEAnn2DSymbolDftCatalogIntegration.h"
#include "KyrEAnn2DSymbolTechnoLink.h"
#include "KyrEAnnCalloutDrwElement.h"
#include "KyrEAnnEltInContext.h"
#include "KyrEDftAnnotDuplicator.h"
#include "KyrEDrawItemAnnBaseRef.h"
#include "KyrEDrwConnectorAnnReference.h"
#include "KyrEDifTemplateForAnnAnnotationSet.h"
#include "KyrEDimKyrIDrivingDimServices.h"
#include "KyrEDimensionDrwElement.h"
#include "KyrEDrwDimDrwElement.h"
#include "KyrEAnnViewTextDrwElement.h"
#include "KyrEDrawingPresentationContainer.h"
#include "KyrEDrwAnnotationElement.h"
#include "KyrEDrwAnnotationElementInView.h"
#include "KyrEDrwArrowDrwElement.h"
#include "KyrEDrwLeaderDrwElement.h"
#include "KyrEDrwTableCatalogIntegration.h"
#include "KyrEDrwTableDftCatalogIntegration.h"
#include "KyrEDrwTextCatalogIntegration.h"
#include "KyrEDrwTextDftCatalogIntegration.h"
#include "KyrEDrwTextDrwElement.h"
#include "KyrESheet2DPresentationContainer.h"
#include "KyrEView2DPresentationContext.h"
#include "KyrEViewAnnGeometryOps.h"
#include "KyrEViewAnnTemplateSet.h"
#include "KyrEViewAnnViewSpec.h"
#include "KyrEViewAnnotationSet.h"
#include "KyrEViewDraftingContext.h"
#include "KyrEViewPresentationContainer.h"
#include "KyrDrwParmLinkDrwUpdateAdapater.h"
#include "KyrDrwUpdateLeaves.h"
#include "KyrEAnnGeometryConnectionDrwUpdate.h"
#include "KyrETlvPDFExportDataForDim.h"
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrQuillmarkModule() {
    static const KyrRegEntry entries[] = {
        // What a view tells of its geometry; the class extends the other view late types too.
        KyrBOAEntry(KyrIAnnViewSpec, KyrEViewAnnViewSpec, "View"),
        KyrBOAEntry(KyrIAnn2DPresentationContext, KyrEView2DPresentationContext, "View"),
        KyrBOAEntry(KyrIAnnDraftingContext, KyrEViewDraftingContext, "View"),
        KyrBOAEntry(KyrIAnnGeometryOps, KyrEViewAnnGeometryOps, "View"),
        // The annotations of views and templates as sets, and the marks of template sets (the host narrows the
        // latter to the main views of detail sheets and to DIF templates by KyrPreCondForMainViewOfDetailSheet).
        KyrBOAEntry(KyrIAnnAnnotationSet, KyrEViewAnnotationSet, "View"),
        KyrBOAEntry(KyrIAnnTemplateSet, KyrEViewAnnTemplateSet, "View"),
        KyrBOAEntry(KyrIAnnAnnotationSet, KyrEDifTemplateForAnnAnnotationSet, "DIFTextTemplate"),
        // The tree of presentation containers the annotation modeler walks: drawings, sheets, views.
        KyrBOAEntry(KyrIAnnPresentationContainer, KyrEDrawingPresentationContainer, "DrwDrawing"),
        KyrBOAEntry(KyrIAnnPresentationContainer, KyrESheet2DPresentationContainer, "Sheet"),
        KyrBOAEntry(KyrIAnnPresentationContainer, KyrEViewPresentationContainer, "View"),
        // Publication into catalogues: the publishable types, their keywords and link template types, and the
        // geometry a 2D symbol publishes.
        KyrBOAEntry(PLMICatalogIntegration, KyrEAnn2DSymbolCatalogIntegration, "DrwAnnLabel"),
        KyrBOAEntry(PLMICatalogIntegration, KyrEDrwTableCatalogIntegration, "DrwTable"),
        KyrBOAEntry(PLMICatalogIntegration, KyrEDrwTextCatalogIntegration, "DrwText"),
        KyrBOAEntry(KyrIDftCatalogIntegration, KyrEAnn2DSymbolDftCatalogIntegration, "DrwAnnLabel"),
        KyrTIEEntry(KyrIDifLinkTemplateType, KyrEAnn2DSymbolDftCatalogIntegration, "DrwAnnLabel"),
        KyrBOAEntry(KyrIDftCatalogIntegration, KyrEDrwTableDftCatalogIntegration, "DrwTable"),
        KyrTIEEntry(KyrIDifLinkTemplateType, KyrEDrwTableDftCatalogIntegration, "DrwTable"),
        KyrBOAEntry(KyrIDftCatalogIntegration, KyrEDrwTextDftCatalogIntegration, "DrwText"),
        KyrTIEEntry(KyrIDifLinkTemplateType, KyrEDrwTextDftCatalogIntegration, "DrwText"),
        KyrBOAEntry(KyrITechnoLink, KyrEAnn2DSymbolTechnoLink, "DrwAnnSymbol"),
        // Whether and how a dimension drives its geometry.
        KyrBOAEntry(KyrIDrivingDimServices, KyrEDimKyrIDrivingDimServices, "DrwDimension"),
        // Paste of drafting annotations and texts into a view.
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwGDT"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DftGDT"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwTable"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DftRough"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwWelding"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwAnnBroken"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwTextBroken"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DftBalloon"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DftDatumFeature"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DftDatumTarget"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "AnnIndicatorEdge"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwAnnotationElement, "DrwAnnSymbol"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwTextDrwElement, "DrwText"),
        KyrBOAEntry(KyrIDrwElement, KyrEAnnViewTextDrwElement, "AnnViewText"),
        KyrBOAEntry(KyrIDrwElement, KyrDftCoordDimensionDrwElement, "DftCoordDimension"),
        KyrBOAEntry(KyrIDrwElement, KyrEAnnCalloutDrwElement, "AnnCallout"),
        // Paste of the parts that point from an annotation to geometry.
        KyrBOAEntry(KyrIDrwElement, KyrDrwAssocOriDrwElement, "DrwAssociativeOrientation"),
        KyrBOAEntry(KyrIDrwElement, KyrDrwAssocPosDrwElement, "DrwAssociativePosition"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwLeaderDrwElement, "DrwLeader"),
        KyrBOAEntry(KyrIDrwElement, KyrDrwDimSystemElement, "DrwDimSystem"),
        KyrBOAEntry(KyrIDrwElement, KyrEDrwArrowDrwElement, "DrwArrow"),
        // Paste of drafting dimensions, and of the annotation modeler's own.
        KyrBOAEntry(KyrIDrwElement, KyrEDrwDimDrwElement, "DrwDimension"),
        KyrBOAEntry(KyrIDrwElement, KyrEDimensionDrwElement, "AnnDimension"),
        // The drafting view of an annotation; the class extends the arrow, leader, system, callout and annotation
        // dimension late types too.
        KyrBOAEntry(KyrIDftElementInView, KyrEDrwAnnotationElementInView, "DrwAnnotation"),
        // The view of elements placed in a view, as annotations see it; the class extends the bag, path object,
        // sketch, detail, constraint, dress-up, embedded-object and fix-together late types too.
        KyrBOAEntry(KyrIAnnEltInContext, KyrEAnnEltInContext, "DrwConnector"),
        // Draw items as the base of annotations: connectors to the 3D geometry they come from, or on themselves; the
        // class extends the other draw-item late types too.
        KyrBOAEntry(KyrIAnnBaseReference, KyrEDrawItemAnnBaseRef, "KyrDrwItemCurve"),
        // Drafting connectors as the references annotations are attached through.
        KyrBOAEntry(KyrIAnnReference, KyrEDrwConnectorAnnReference, "DrwConnector"),
        // Dittos as annotations: their leaders, their presentation as a symbol, detail and ditto, element with
        // leaders and what an editor may change on them.
        KyrBOAEntry(KyrIDrwEltWithLeader, KyrDrwDittoWithLeader, "DrwDetail"),
        KyrBOAEntry(KyrIAnnPresentation, KyrEAnnAnnotationDitto, "DrwDetail"),
        KyrBOAEntry(KyrIAnnDetail, KyrEDrwDetailAnnDetail, "DrwDetail"),
        KyrBOAEntry(KyrIAnnDitto, KyrEDrwDetailAnnDitto, "DrwDetail"),
        KyrTIEEntry(KyrIDftElementWithLeader, KyrEDrwDetailDftElementWithLeader, "DrwDetail"),
        KyrBOAEntry(KyrIDrwAnnotationEditor, KyrEDrwDetailDrwAnnotationEditor, "DrwDetail"),
        // Views duplicating annotations into themselves; the class extends "ViewTlv" too.
        KyrTIEEntry(KyrIDftAnnotDuplicator, KyrEDftAnnotDuplicator, "View"),
        // The drawing update: leaves answer their own status, composites list what they depend on and listen to
        // it (the listener through a forwarder to the class).
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEAnnAppConnectorDrwUpdate, "AnnApplicativeConnector"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEAnnReferencedGeometryDatumDrwUpdate, "AnnReferencedGeometryDatum"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEDrwParmLinkDrwUpdate, "DrwParmLink"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEDrwParmExtLinkDrwUpdate, "DrwParmExtLink"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEDrwParmSelfLinkDrwUpdate, "DrwParmSelfLink"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEAnnGeometryConnectionDrwUpdate, "AnnGeometryConnection"),
        KyrTIEEntry(KyrIDrwUpdateListener, KyrEAnnGeometryConnectionDrwUpdate, "AnnGeometryConnection"),
        KyrBOAEntry(KyrIDrwUpdateObservable, KyrEDrwConstraintDrwUpdate, "ConstraintDRW"),
        KyrTIEEntry(KyrIDrwUpdateListener, KyrEDrwConstraintDrwUpdate, "ConstraintDRW"),
        // The repair of exported copies in a drawing's 2D-layout export; the annotation class extends
        // "DrwLeader" too.
        KyrBOAEntry(KyrITlvPDFExportData, KyrETlvPDFExportDataForDim, "DrwDimension"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwAnnotationTlvPDFExportData, "DrwAnnotation"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwTextTlvPDFExportData, "DrwText"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwAssocOriPDFExportData, "DrwAssociativeOrientation"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwAssocposTlvPDFExportData, "DrwAssociativePosition"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwDimensionEarlyTlvPDFExportData, "KyrDrwDimensionEarly"),
        KyrBOAEntry(KyrITlvPDFExportData, KyrEDrwParmIntLinkTlvPDFExportData, "DrwParmIntLink"),
    };
    static const KyrRegModule module = {"Quillmark.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
