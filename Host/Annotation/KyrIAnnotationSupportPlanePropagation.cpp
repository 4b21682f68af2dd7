#include "KyrIAnnotationSupportPlanePropagation.h"

const KyrIID IID_KyrIAnnotationSupportPlanePropagation = {0x3cd814fe, 0x1fae, 0x4066, {0xae, 0x20, 0xff, 0xff, 0xa7, 0x08, 0xbb, 0xaa}};
KyrImplementInterface(KyrIAnnotationSupportPlanePropagation, IID_KyrIAnnotationSupportPlanePropagation);
