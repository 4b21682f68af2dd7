// Geometry connections are not shown when the host navigates the feature tree.
#pragma once
#include "KyrINavigateFilter.h"

class KyrEAnnGeometryConnectionNavFilter : public KyrINavigateFilter {
    KyrDeclareClass;

public:
    bool Evaluate() override { return false; }
};
