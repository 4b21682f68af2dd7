// Registration entries of the legacy drafting module.
#include "KyrEDrwDftBalloon.h"
#include "KyrEDrwDftCoordDimension.h"
#include "KyrEDrwDftDatumFeature.h"
#include "KyrEDrwDftDatumTarget.h"
#include "KyrEDrwItemAnnProjectedGeom.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnDftLegacyModule() {
    static const KyrRegEntry entries[] = {
        // The host's own balloon, coordinate and datum features behind the drafting annotation interfaces.
        KyrTIEEntry(KyrIDrwBalloon, KyrEDrwDftBalloon, "DftBalloon"),
        KyrTIEEntry(KyrIDrwCoordDimension, KyrEDrwDftCoordDimension, "DftCoordDimension"),
        KyrTIEEntry(KyrIDrwDatumFeature, KyrEDrwDftDatumFeature, "DftDatumFeature"),
        KyrTIEEntry(KyrIDrwDatumTarget, KyrEDrwDftDatumTarget, "DftDatumTarget"),
        // Draw items as projected geometry; the class extends every draw-item late type.
        KyrBOAEntry(KyrIAnnProjectedGeom, KyrEDrwItemAnnProjectedGeom, "KyrDrwItemCurve"),
    };
    return {"KyrAnnDftLegacy.m", entries, sizeof entries / sizeof entries[0]};
}
