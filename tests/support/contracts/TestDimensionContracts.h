// What a dimension on the library's own dimension object and model needs of the doubles: its early objects,
// drafting annotation and standard, its driving state and its view (or a drafting context).
#pragma once
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestDraftingContext.h"
#include "contracts/TestDrivingDimension.h"

inline void AttachDimensionContracts() {
    TestDimensionObjects::Attach(false);
    TestDrivingDimension::Attach();
    TestDraftingContext::Attach();
}
