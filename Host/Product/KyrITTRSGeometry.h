// The geometry of a technologically related surface set (TTRS): what a 3D tolerancing link designates.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITTRSGeometry;

class KyrITTRSGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrITTRSGeometry> KyrITTRSGeometry_var;
