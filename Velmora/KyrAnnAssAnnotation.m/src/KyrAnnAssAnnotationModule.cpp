// Registration entries of the 3D annotation module.
#include "KyrEAnnAssAnnotation.h"
#include "KyrEAnnAssAnnotationAlias.h"
#include "KyrEAnnAssAnnotationGeometryConnection.h"
#include "KyrEAnnAssAnnotationLifeCycleObject.h"
#include "KyrEAnnAssAnnotationSet.h"
#include "KyrEAnnAssFactorySet.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnAssFactory.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnAssAnnotationModule() {
    static const KyrRegEntry entries[] = {
        KyrInterfaceEntry(KyrIAnnAssAnnotation),
        KyrInterfaceEntry(KyrIAnnAssFactory),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAss2DSymbol, "AnnAss2DSymbol"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssArrow, "AnnAssArrow"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssBalloon, "AnnAssBalloon"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssCoordDimension, "AnnAssCoordDimension"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssDatumFeature, "AnnAssDatumFeature"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssDatumTarget, "AnnAssDatumTarget"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssDimension, "AnnAssDimension"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssGDT, "AnnAssGDT"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssIndicatorEdge, "AnnAssIndicatorEdge"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssRoughness, "AnnAssRoughness"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssTable, "AnnAssTable"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssText, "AnnAssText"),
        KyrBOAEntry(KyrIAnnAssAnnotation, KyrEAnnAssWelding, "AnnAssWelding"),
        KyrBOAEntry(KyrIAlias, KyrEAnnAssAnnotationAlias, "AnnAssAnnotation"),
        KyrBOAEntry(KyrIAnnGeometryConnection, KyrEAnnAssAnnotationGeometryConnection, "AnnAssAnnotation"),
        KyrBOAEntry(LifeCycleObject, KyrEAnnAssAnnotationLifeCycleObject, "AnnAssAnnotation"),
        KyrBOAEntry(KyrIAnnAnnotationSet, KyrEAnnAssAnnotationSet, "AnnAssAnnotationSet"),
        KyrBOAEntry(KyrIAnnAssFactory, KyrEAnnAssFactorySet, "AnnAssAnnotationSet"),
    };
    return {"KyrAnnAssAnnotation.m", entries, sizeof entries / sizeof entries[0]};
}
