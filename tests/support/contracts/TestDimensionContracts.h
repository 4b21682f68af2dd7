// What a dimension on the library's own dimension object and model needs of the doubles: its drafting annotation
// and standard; and the host's own dimension observers. Its
// view it answers through the host (KyrAnnElementInContext), its driving state through the library's own driving
// services.
#pragma once
#include "KyrDrwDimensionObserverStandIn.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestDrivingDimension.h"

inline void AttachDimensionContracts() {
    TestDimensionObjects::Attach();
    KyrDrwDimensionObserverStandIn::Attach();
}

// The same: the dimension answers the library's own constraint-geometry handler.
inline void AttachDimensionContractsWithLibraryHandler() {
    AttachDimensionContracts();
}
