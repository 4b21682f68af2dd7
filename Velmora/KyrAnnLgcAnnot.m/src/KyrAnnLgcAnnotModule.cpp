// Registration entries of the legacy annotation module.
#include "Extension_LgcText.h"
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrDrwBalloon.h"
#include "KyrDrwCoordDimension.h"
#include "KyrDrwGDT.h"
#include "KyrDrwLgcAnnVisu.h"
#include "KyrDrwRough.h"
#include "KyrDrwSimpleText.h"
#include "KyrDrwSubText.h"
#include "KyrDrwTextStyle.h"
#include "KyrELgcAnnEditing.h"
#include "KyrELgcAnnKinds.h"
#include "KyrVelmoraModules.h"

// Lists which class answers which interface on which annotation type, and returns that list with
// the module's name. Most rows pair an interface with its implementing class and a type name such
// as "DrwBalloon"; a few carry less, such as the one that names KyrILgcText alone. One class may
// stand in several rows: KyrDrwSimpleText answers two interfaces, and KyrDrwDatumTextProperties
// serves both datum types. Classes of this module query their own object for interfaces listed
// here, for example KyrIDrwDatumTarget to tell the two datum types apart, so a row and the queries
// that rely on it must be kept in step.
KyrRegModule KyrAnnLgcAnnotModule() {
    // Static, because the returned value refers to the array: an automatic one would be gone once
    // the function returns. The rows are built on the first call, and later calls hand out the
    // same ones. The type names are plain strings, so the compiler does not catch a misspelt one;
    // they have to match those the classes give to KyrImplementExtension.
    // KyrDrwDatumTextProperties, which extends two types, has a row for each.
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrILgcText, Extension_LgcText, "Kyr_98_1"),
        KyrInterfaceEntry(KyrILgcText),
        KyrTIEEntry(KyrIDrwSimpleText, KyrDrwSimpleText, "DrwSimpleText"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwSimpleText, "DrwSimpleText"),
        KyrBOAEntry(KyrIDrwElement, KyrDrwSimpleTextDrwElement, "DrwSimpleText"),
        // Tolerance frames and roughness symbols; a frame answers the component interface through its own.
        KyrTIEEntry(KyrIDrwGDT, KyrDrwGDT, "DrwGDT"),
        KyrTIEEntry(KyrIDrwRough, KyrDrwRough, "DrwRough"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwRough, "DrwRough"),
        // Editing of legacy texts and frames: each class extends "DrwGDT" as well.
        KyrBOAEntry(KyrIDrwEltWithLeader, KyrELgcAnnEltWithLeader, "DrwSimpleText"),
        KyrBOAEntry(KyrIDftEquivMatrixForExplode, KyrELgcAnnEquivMatrixForExplode, "DrwSimpleText"),
        KyrBOAEntry(LifeCycleObject, KyrELgcAnnLifeCycleObject, "DrwSimpleText"),
        KyrBOAEntry(KyrIMove2D, KyrELgcAnnMove2D, "DrwSimpleText"),
        KyrSpecObjectEntry(KyrELgcAnnSpecObject, "DrwSimpleText"),
        KyrTIEEntry(KyrIBuild, KyrELgcAnnSpecObject, "DrwSimpleText"),
        // Isolation and leader anchors: the host adapters, told the kind of each type.
        KyrBOAEntry(KyrIAnnIsolate, KyrEDrwCoordDimensionAnnIsolate, "DrwCoordDimension"),
        KyrBOAEntry(KyrIAnnIsolate, KyrEDrwDatumFeatureAnnIsolate, "DrwDatumFeature"),
        KyrBOAEntry(KyrIAnnIsolate, KyrEDrwDatumTargetAnnIsolate, "DrwDatumTarget"),
        KyrBOAEntry(KyrIAnnLeadersAnchor, KyrEDrwCoordDimAnnLeadersAnchor, "DrwCoordDimension"),
        KyrBOAEntry(KyrIAnnLeadersAnchor, KyrEDrwDatumFeatureAnnLeadersAnchor, "DrwDatumFeature"),
        KyrBOAEntry(KyrIAnnLeadersAnchor, KyrEDrwDatumTargetAnnLeadersAnchor, "DrwDatumTarget"),
        // Sub-texts, text styles, balloons, datums and coordinate dimensions.
        KyrBOAEntry(KyrIDrwSubText, KyrDrwSubText, "DrwSubText"),
        KyrBOAEntry(KyrIDrwTextStyle, KyrDrwTextStyle, "DrwTextStyle"),
        KyrTIEEntry(KyrIDrwBalloon, KyrDrwBalloon, "DrwBalloon"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwBalloon, "DrwBalloon"),
        KyrTIEEntry(KyrIDrwDatumFeature, KyrDrwDatumFeature, "DrwDatumFeature"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwDatumFeature, "DrwDatumFeature"),
        KyrTIEEntry(KyrIDrwDatumTarget, KyrDrwDatumTarget, "DrwDatumTarget"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwDatumTarget, "DrwDatumTarget"),
        KyrTIEEntry(KyrIDftElementWithLeader, KyrDrwDatumTargetDftEltWithLeader, "DrwDatumTarget"),
        KyrTIEEntry(KyrIDrwCoordDimension, KyrDrwCoordDimension, "DrwCoordDimension"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwCoordDimension, "DrwCoordDimension"),
        KyrBOAEntry(KyrIDrwDimFormat, KyrDrwCoordDimensionFormat, "DrwCoordDimension"),
        KyrBOAEntry(KyrIDrwNumericalProperties, KyrDrwCoordDimensionNumProperties, "DrwCoordDimension"),
        // Text properties of each kind of legacy annotation.
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwSimpleTextProperties, "DrwSimpleText"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwBalloonTextProperties, "DrwBalloon"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwCoordDimensionProperties, "DrwCoordDimension"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwDatumTextProperties, "DrwDatumFeature"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwDatumTextProperties, "DrwDatumTarget"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwRoughTextProperties, "DrwRough"),
        KyrBOAEntry(KyrIDrwTextProperties, KyrDrwGDTTextProperties, "DrwGDT"),
        // 2D visualisation: roughness symbols, texts (frames and broken texts too), datums and coordinate
        // dimensions.
        KyrTIEEntry(KyrI2DGeoVisu, KyrDrwRoughnesVisu, "DrwRough"),
        KyrTIEEntry(KyrI2DGeoVisu, KyrDrwTextVisu, "DrwSimpleText"),
        KyrTIEEntry(KyrI2DGeoVisu, KyrDrwAnnDittoVisu, "DrwDatumTarget"),
        KyrTIEEntry(KyrIDftDittoVisu, KyrDrwAnnDittoVisu, "DrwDatumTarget"),
    };
    // The count comes from the array itself, so adding or removing a row needs no second change.
    // This holds only while entries is visible here as an array; through a pointer, sizeof would
    // measure the pointer.
    return {"KyrAnnLgcAnnot.m", entries, sizeof entries / sizeof entries[0]};
}
