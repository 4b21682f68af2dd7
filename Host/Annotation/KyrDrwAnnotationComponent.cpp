#include "KyrDrwAnnotationComponent.h"

KyrImplementClass(KyrDrwAnnotationComponent, DataExtension, KyrSpecObjectExt, KyrNull);

HRESULT KyrDrwAnnotationComponent::Build() {
    return KyrSpecObjectExt::Build();
}
