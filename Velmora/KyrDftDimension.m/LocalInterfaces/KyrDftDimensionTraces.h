// The trace channels of the module of generated dimensions and draw items, made at load and gone at unload:
// "DRW_AssocPos" for the search of the draw items behind an associative position, "AnnDimModel" unused here.
#pragma once
#include "KyrTrace.h"

const KyrTrace& KyrDftAssocPosTrace();
const KyrTrace& KyrDftAnnDimModelTrace();
