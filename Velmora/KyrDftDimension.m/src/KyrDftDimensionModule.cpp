// Registration entries of the module KyrDftDimension.m: dimensions and 2D constraints seen alike by the
// constraint solver.
#include "KyrDftVolatileGenDimRep.h"
#include "KyrDrwVolatileDimRep.h"
#include "KyrDrwCstDimRep.h"
#include "KyrDrwCstForDim.h"
#include "KyrEAnnCalloutFactory.h"
#include "KyrEDrawItemAnnPresentation.h"
#include "KyrEDrwDimensionInstance.h"
#include "KyrEViewTlvAnnGeometryConnectionProxyProvider.h"
#include "KyrDrwDimParmSelector.h"
#include "KyrEDrwDimWDimension.h"
#include "KyrEConstraintAnnDimGeomHandler.h"
#include "KyrEConstraintAnnGeometryConnection.h"
#include "KyrEDrwDimensionAnnDimGeomHandler.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDftDimensionModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEConstraintAnnDimGeomHandler, "ConstraintDRW"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEConstraintAnnDimGeomHandler, "ConstraintDYS"),
        // A 2D constraint, a view's sketch constraint as a hybrid one, is also the geometry connection of the
        // dimension it drives.
        KyrBOAEntry(KyrIAnnGeometryConnection, KyrEConstraintAnnGeometryConnection, "ConstraintDRW"),
        KyrBOAEntry(KyrIAnnGeometryConnection, KyrEConstraintAnnGeometryConnection, "ConstraintDYS"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEDrwDimensionAnnDimGeomHandler, "DrwDimension"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEDrwDimensionAnnDimGeomHandler, "AnnDimension"),
        // A drafting dimension answers as its constraint.
        KyrBOAEntry(KyrICst, KyrDrwCstForDim, "DrwDimension"),
        KyrTIEEntry(KyrICstInternal, KyrDrwCstForDim, "DrwDimension"),
        // Its knowledge parameter and its binding to a dimensional constraint.
        KyrBOAEntry(KyrIParmSelector, KyrDrwDimParmSelector, "DrwDimension"),
        KyrBOAEntry(KyrIDimWDimension, KyrEDrwDimWDimension, "DrwDimension"),
        // Callouts of views, the presentation of draw items, proxies of connections made by 2D-layout views (each
        // class declared an extension of its further late types).
        KyrBOAEntry(KyrIAnnCalloutFactory, KyrEAnnCalloutFactory, "View"),
        KyrBOAEntry(KyrIAnnPresentation, KyrEDrawItemAnnPresentation, "KyrDrwItemCurve"),
        KyrBOAEntry(KyrIAnnGeometryConnectionProxyProvider, KyrEViewTlvAnnGeometryConnectionProxyProvider, "ViewTlv"),
        // A 2D constraint recomputes the dimension it stands for.
        KyrBOAEntry(KyrIDrwDimRepresentation, KyrDrwCstDimRep, "ConstraintDRW"),
        KyrBOAEntry(KyrIDrwDimRepresentation, KyrDrwCstDimRep, "ConstraintDYS"),
        // The transient representation of a generated dimension, made only by its creation operation.
        KyrBOAEntry(KyrIDrwDimRepresentation, KyrDftVolatileGenDimRep, "KyrDftVolatileGenDimRep"),
        // A thread shown in a view measured through its transient feature representation.
        KyrBOAEntry(KyrIDrwDimRepresentation, KyrDrwVolatileDimRep, "KyrDftVolatileFeatureDimRep"),
        // A drafting dimension seen by the knowledge engine.
        KyrTIEEntry(KyrIParmPublisher, KyrEDrwDimensionInstance, "DrwDimension"),
        KyrTIEEntry(KyrIInstance, KyrEDrwDimensionInstance, "DrwDimension"),
        KyrTIEEntry(KyrIInstanceAttributes, KyrEDrwDimensionInstance, "DrwDimension"),
    };
    static const KyrRegModule module = {"KyrDftDimension.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
