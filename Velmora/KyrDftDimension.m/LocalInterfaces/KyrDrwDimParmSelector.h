// The knowledge parameter of a drafting dimension: the parameter of the constraint that drives it, only while
// that constraint drives (null while it measures).
#pragma once
#include "KyrIParmSelector.h"

class KyrDrwDimParmSelector : public KyrIParmSelector {
    KyrDeclareClass;

public:
    KyrIPnxParm_var SelectParameter() override;
};
