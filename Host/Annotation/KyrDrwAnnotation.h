// The host's base of drafting-annotation extensions: the operations of KyrIDrwAnnotation and of
// KyrIDrwAnnotationComponent, once for both, on the extended feature. Derived classes replace what their
// annotation does differently.
// Position, angle (degrees), orientation reference and associative position are the feature's attributes
// "DrwAnnotationAnnPositionX", "DrwAnnotationAnnPositionY", "DrwAnnotationAnnAngle",
// "DrwAnnotationComponentOrientationReference" and "DrwAnnotationAssocPos"; Move, Rotate, SetPosition and
// SetAssociativePosition are recorded per feature.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"

// One recorded call: the operation and its two first numbers.
struct KyrDrwAnnotationCall {
    std::string operation;
    double a = 0.0, b = 0.0;
};

class KyrDrwAnnotation : public KyrIDrwAnnotation, public KyrIDrwAnnotationComponent {
    KyrDeclareClass;

public:
    KyrDrwAnnotation() = default;

    KyrString GetType() override;
    KYR_DRW_ANNOTATION_OPERATIONS(, override)

    // The calls recorded on the feature in this session.
    static std::vector<KyrDrwAnnotationCall> Calls(KyrBaseUnknown* feature);
};
