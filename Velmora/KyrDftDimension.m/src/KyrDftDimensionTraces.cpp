/*
 * Holds two trace objects at file scope and hands them out by const reference through accessor
 * functions.
 */
#include "KyrDftDimensionTraces.h"

namespace {
KyrTrace g_assocPos("DRW_AssocPos", "Assoc Pos implementation", 0, "STDERR", 1024);
KyrTrace g_annDimModel("AnnDimModel", "", 0, "STDERR", 1024);
}  // namespace

const KyrTrace& KyrDftAssocPosTrace() {
    return g_assocPos;
}

const KyrTrace& KyrDftAnnDimModelTrace() {
    return g_annDimModel;
}
