// The host's base of annotation-component extensions: a drafting annotation that is also a feature extension.
// Its Build is the feature's.
#pragma once
#include "KyrDrwAnnotation.h"
#include "KyrSpecObjectExt.h"

class KyrDrwAnnotationComponent : public KyrDrwAnnotation, public KyrSpecObjectExt {
    KyrDeclareClass;

public:
    KyrDrwAnnotationComponent() = default;

    HRESULT Build() override;
};
