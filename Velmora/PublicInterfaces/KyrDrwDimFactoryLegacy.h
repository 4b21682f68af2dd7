// The legacy dimension factory: builds drafting dimensions from 3D dimension representations, on the dimension
// factory's constructor and steps. Its creation is not in place yet.
#pragma once
#include "KyrDrwDimFactory.h"
#include "KyrIDimRepresentation.h"
#include "KyrISpecObject.h"

class KyrMathTransformation;

class KyrDrwDimFactoryLegacy : public KyrDrwDimFactory {
public:
    explicit KyrDrwDimFactoryLegacy(KyrBaseUnknown* target) : KyrDrwDimFactory(target) {}

    // A drafting dimension from the 3D dimension representation; null on failure. Until the road is in place:
    // failed check, null.
    KyrIDrwDimDimension_var CreateDimension(KyrDrwDimType type, KyrIDimRepresentation_var representation,
                                            KyrBaseUnknown_var element1, KyrBaseUnknown_var element2,
                                            KyrBaseUnknown_var element3, int mode, double* points, int option,
                                            KyrMathTransformation* transformation, KyrISpecObject* feature);
    using KyrDrwDimFactory::CreateDimension;
};
