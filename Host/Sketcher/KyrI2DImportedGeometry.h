// The mark of 2D geometry a sketch imported (projected, say) rather than drew.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DImportedGeometry;

class KyrI2DImportedGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrI2DImportedGeometry> KyrI2DImportedGeometry_var;
