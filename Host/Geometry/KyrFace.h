// A face of the geometric modeler's topology.
#pragma once
#include "KyrCell.h"

extern const KyrIID IID_KyrFace;

class KyrFace : public virtual KyrCell {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrFace> KyrFace_var;
