// The annotation modeler's evaluation of a face under an annotation configuration: the face's surface seen as a
// cylinder or as a cone.
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrSmartPtr.h"

class KyrAnnSurfEval {
public:
    KyrAnnSurfEval(KyrBaseUnknown* face, const KyrAnnConfiguration& configuration);
    // The face's surface when it is a cylinder (KyrCylinder), else null; the same for a cone (KyrCone).
    KyrBaseUnknown_var GetCylinder() const;
    KyrBaseUnknown_var GetCone() const;

private:
    KyrBaseUnknown_var _surface;
};
