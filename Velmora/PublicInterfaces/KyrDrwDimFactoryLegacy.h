// The legacy dimension factory: builds drafting dimensions from 3D dimension representations (a dimensional
// constraint of the model or a knowledge parameter behind each), on the dimension factory's constructor and
// steps, with the generated-dimension information of the drawing and the description of the generated dimension.
#pragma once
#include "KyrDrwDimFactory.h"
#include "KyrIDimRepresentation.h"
#include "KyrISpecObject.h"

class KyrMathTransformation;

class KyrDrwDimFactoryLegacy : public KyrDrwDimFactory {
public:
    explicit KyrDrwDimFactoryLegacy(KyrBaseUnknown* target) : KyrDrwDimFactory(target) {}

    // A drafting dimension in the factory's view from the dimension of the representation at the index; null
    // (the drawing as it was) when it cannot be made. The mode, points and transformation arguments are not used.
    KyrIDrwDimDimension_var CreateDimension(KyrDrwDimType type, KyrIDimRepresentation_var representation,
                                            KyrBaseUnknown_var element1, KyrBaseUnknown_var element2,
                                            KyrBaseUnknown_var element3, int mode, double* points, int option,
                                            KyrMathTransformation* transformation, KyrISpecObject* feature);
    using KyrDrwDimFactory::CreateDimension;
};
