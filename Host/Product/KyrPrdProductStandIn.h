// A product of the product structure ("Product"), placed in views by their links analyzers.
#pragma once
#include "KyrIProduct.h"
#include "KyrSpecObject.h"

class KyrPrdProductStandIn : public KyrSpecObject, public KyrIProduct {
    KyrDeclareClass;

public:
    explicit KyrPrdProductStandIn(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;
};
