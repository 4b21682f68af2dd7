// The host's base of drafting-annotation extensions: the operations of KyrIDrwAnnotation and of
// KyrIDrwAnnotationComponent, once for both, on the extended feature. Derived classes replace what their
// annotation does differently.
#pragma once
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"

class KyrDrwAnnotation : public KyrIDrwAnnotation, public KyrIDrwAnnotationComponent {
    KyrDeclareClass;

public:
    KyrDrwAnnotation() = default;

    KyrString GetType() override;
    KYR_DRW_ANNOTATION_OPERATIONS(, override)
};
