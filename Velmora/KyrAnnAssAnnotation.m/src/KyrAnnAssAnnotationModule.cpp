// Registration entries of the 3D annotation module.
#include "KyrEAnnAssAnnotation.h"
#include "KyrEAnnAssAnnotationAlias.h"
#include "KyrEAnnAssAnnotationGeometryConnection.h"
#include "KyrEAnnAssAnnotationLifeCycleObject.h"
#include "KyrEAnnAssAnnotationSet.h"
#include "KyrEAnnAssFactorySet.h"
#include "KyrEAnnAssUpdateActors.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnAssFactory.h"
#include "KyrVelmoraModules.h"

namespace {
// The thirteen concrete type names, kept in one list so that the two uses below cannot drift
// apart. X is applied to each name with nothing between the results, so the macro passed in must
// bring its own separator. A new type needs its name here and also its own KyrIAnnAssAnnotation
// entry in the table, which this list does not produce.
#define KYR_ANN_ASS_TYPES(X)                                                                                    \
    X("AnnAssDatumTarget") X("AnnAssDatumFeature") X("AnnAssRoughness") X("AnnAssGDT") X("AnnAssCoordDimension") \
        X("AnnAssDimension") X("AnnAssBalloon") X("AnnAssText") X("AnnAssWelding") X("AnnAssTable")            \
            X("AnnAssArrow") X("AnnAss2DSymbol") X("AnnAssIndicatorEdge")
// Ends in a comma because it expands inside the entries initializer: "AnnAssText" becomes one
// complete KyrBOAEntry for the annotation actor, followed by the comma that the next entry needs.
#define KYR_ANN_ASS_ACTOR(LateType) KyrBOAEntry(KyrIAssemblyUpdateActor, KyrEAnnAssAnnotationUpdateActor, LateType),
// Ends in a semicolon because it expands to statements in the function body, one SetExtensionOf
// call per type name.
#define KYR_ANN_ASS_EXTENDS(LateType) KyrEAnnAssAnnotationUpdateActor::MetaObject()->SetExtensionOf(LateType);
}  // namespace

// Extends the actor's meta object first and then returns the table. The actor appears fourteen
// times in it, once for the parent "AnnAssAnnotation" and once for each of the thirteen listed
// types, whereas the alias, the geometry connection and the life cycle object are entered for the
// parent only. The SetExtensionOf calls run on each call of this function, while the table is
// built on the first.
KyrRegModule KyrAnnAssAnnotationModule() {
    // The annotation actor extends every 3D annotation type besides their parent type.
    KYR_ANN_ASS_TYPES(KYR_ANN_ASS_EXTENDS)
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
        KyrBOAEntry(KyrIAssemblyUpdateActor, KyrEAnnAssAnnotationSetUpdateActor, "AnnAssAnnotationSet"),
        KyrBOAEntry(KyrIAssemblyUpdateActor, KyrEAnnAssAnnotationUpdateActor, "AnnAssAnnotation"),
        KYR_ANN_ASS_TYPES(KYR_ANN_ASS_ACTOR)
        // Made by its class name only: its dictionary entry creates nothing.
        KyrCreationEntry(KyrAssUpdActorRelationReference33DPRIMARY_PRESENT),
        KyrRegEntry{KyrRegImplementation, "KyrAssUpdActorRelationReference33DPRIMARY_PRESENT", "KyrIAssemblyUpdateActor",
                    &KyrIAssemblyUpdateActor::ClassId(), "KyrAssUpdActorRelationReference33DPRIMARY_PRESENT",
                    "CreateBOAKyrIAssemblyUpdateActorKyrAssUpdActorRelationReference33DPRIMARY_PRESENT",
                    &KyrAssUpdActorRelationReference33DPRIMARY_PRESENT::MetaObject, nullptr,
                    &KyrCastTo<KyrIAssemblyUpdateActor, KyrAssUpdActorRelationReference33DPRIMARY_PRESENT>},
    };
    // The returned module points into the table, which is why the table is static: a local array
    // would be gone after the return. The count is computed from the array, so added entries need
    // no change here.
    return {"KyrAnnAssAnnotation.m", entries, sizeof entries / sizeof entries[0]};
}
