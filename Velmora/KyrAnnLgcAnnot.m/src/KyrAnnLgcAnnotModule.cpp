// Registration entries of the legacy annotation module.
#include "Extension_LgcText.h"
#include "KyrDrwBalloon.h"
#include "KyrDrwCoordDimension.h"
#include "KyrDrwSimpleText.h"
#include "KyrDrwSubText.h"
#include "KyrDrwTextStyle.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnLgcAnnotModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrILgcText, Extension_LgcText, "Kyr_98_1"),
        KyrInterfaceEntry(KyrILgcText),
        KyrTIEEntry(KyrIDrwSimpleText, KyrDrwSimpleText, "DrwSimpleText"),
        KyrTIEEntry(KyrIDrwAnnotationComponent, KyrDrwSimpleText, "DrwSimpleText"),
        KyrBOAEntry(KyrIDrwElement, KyrDrwSimpleTextDrwElement, "DrwSimpleText"),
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
    };
    return {"KyrAnnLgcAnnot.m", entries, sizeof entries / sizeof entries[0]};
}
