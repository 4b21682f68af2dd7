// A 3D annotation of an annotation set: its name is its alias, its set its father, and its geometry the
// shape-side elements of one assembly-side element of the set's link object, kept in "GeometryConnection".
// Each annotation type answers its own type word.
#pragma once
#include "KyrIAnnAssAnnotation.h"
#include "KyrIHvzAssemblyBase.h"

class KyrEAnnAssAnnotation : public KyrIAnnAssAnnotation {
    KyrDeclareClass;

public:
    KyrUnicodeString GetName() override;
    HRESULT SetName(const KyrUnicodeString& name) override;
    HRESULT GetAnnotationSet(KyrIAnnAnnotationSet_var& set) override;
    HRESULT AddGeometry(PLMIOmbVirtualObjectDescriptor* geometry) override;
    HRESULT RemoveGeometries() override;

private:
    // The link object the annotation's set is in.
    HRESULT GetLinkObject(KyrIHvzAssemblyBase_var& linkObject);
};

#define KYR_ANN_ASS_TYPE(Class)            \
    class Class : public KyrEAnnAssAnnotation { \
        KyrDeclareClass;                   \
                                           \
    public:                                \
        KyrString GetType() override;      \
    };
KYR_ANN_ASS_TYPE(KyrEAnnAss2DSymbol)
KYR_ANN_ASS_TYPE(KyrEAnnAssArrow)
KYR_ANN_ASS_TYPE(KyrEAnnAssBalloon)
KYR_ANN_ASS_TYPE(KyrEAnnAssCoordDimension)
KYR_ANN_ASS_TYPE(KyrEAnnAssDatumFeature)
KYR_ANN_ASS_TYPE(KyrEAnnAssDatumTarget)
KYR_ANN_ASS_TYPE(KyrEAnnAssDimension)
KYR_ANN_ASS_TYPE(KyrEAnnAssGDT)
KYR_ANN_ASS_TYPE(KyrEAnnAssIndicatorEdge)
KYR_ANN_ASS_TYPE(KyrEAnnAssRoughness)
KYR_ANN_ASS_TYPE(KyrEAnnAssTable)
KYR_ANN_ASS_TYPE(KyrEAnnAssText)
KYR_ANN_ASS_TYPE(KyrEAnnAssWelding)
#undef KYR_ANN_ASS_TYPE
