// Registration entries of the module KyrDftDimension.m: dimensions and 2D constraints seen alike by the
// constraint solver.
#include "KyrDrwCstForDim.h"
#include "KyrDrwDimParmSelector.h"
#include "KyrEDrwDimWDimension.h"
#include "KyrEConstraintAnnDimGeomHandler.h"
#include "KyrEDrwDimensionAnnDimGeomHandler.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDftDimensionModule() {
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEConstraintAnnDimGeomHandler, "ConstraintDRW"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEConstraintAnnDimGeomHandler, "ConstraintDYS"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEDrwDimensionAnnDimGeomHandler, "DrwDimension"),
        KyrBOAEntry(KyrIAnnDimConstraintGeomHandler, KyrEDrwDimensionAnnDimGeomHandler, "AnnDimension"),
        // A drafting dimension answers as its constraint.
        KyrBOAEntry(KyrICst, KyrDrwCstForDim, "DrwDimension"),
        KyrTIEEntry(KyrICstInternal, KyrDrwCstForDim, "DrwDimension"),
        // Its knowledge parameter and its binding to a dimensional constraint.
        KyrBOAEntry(KyrIParmSelector, KyrDrwDimParmSelector, "DrwDimension"),
        KyrBOAEntry(KyrIDimWDimension, KyrEDrwDimWDimension, "DrwDimension"),
    };
    static const KyrRegModule module = {"KyrDftDimension.m", entries, sizeof entries / sizeof entries[0]};
    return module;
}
