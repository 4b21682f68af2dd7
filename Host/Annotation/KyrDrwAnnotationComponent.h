// The host's base of annotation-component extensions: a drafting annotation that is also a feature extension.
// Its Build is the feature's. Its leaders (KyrIDrwEltWithLeader, a virtual base) are the host's leader behaviour,
// kept in the feature's record (KyrDrwRecordLeaders).
#pragma once
#include "KyrDrwAnnotation.h"
#include "KyrDrwRecordAnnotation.h"
#include "KyrSpecObjectExt.h"

class KyrDrwAnnotationComponent : public KyrDrwAnnotation, public KyrSpecObjectExt, public KyrDrwRecordLeaders {
    KyrDeclareClass;

public:
    KyrDrwAnnotationComponent() = default;

    HRESULT Build() override;
};
