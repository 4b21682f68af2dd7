// The protected steps of the dimension factory, reached the way its subclasses reach them.
#pragma once
#include "KyrDrwDimFactory.h"

struct DimFactorySteps : KyrDrwDimFactory {
    using KyrDrwDimFactory::BuildDimension;
    using KyrDrwDimFactory::CreateCumulateBlock;
    using KyrDrwDimFactory::CreateDimensionEarly;
    using KyrDrwDimFactory::CreateValueEarly;
    using KyrDrwDimFactory::Dress;
    using KyrDrwDimFactory::KyrDrwDimFactory;
};
