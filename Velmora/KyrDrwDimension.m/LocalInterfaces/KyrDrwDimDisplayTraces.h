// The trace channels of the dimension display, made at load: "AnnDimRep" ("Traces for dimension rep"), written
// by the constructors of the 2D annotation representation.
#pragma once
#include "KyrTrace.h"

const KyrTrace& KyrDrwAnnDimRepTrace();
