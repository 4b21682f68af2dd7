#include "KyrDrwAnndDecodeLeaf.h"

#include "KyrLgcRoutines.h"

KyrImplementClass(KyrDrwAnndDecodeLeaf, Implementation, KyrBaseUnknown, KyrNull);

KyrDrwAnndDecodeLeaf::KyrDrwAnndDecodeLeaf(int identifier) : _gpRef(identifier) {
    // The error word is not looked at: codes the routine does not set stay 0.
    int one = 1, error = 0;
    tcvakg(&one, &one, &_gpRef, &_gpMain, &_gpSub, &_gpNucot, &_gpNumer, &error);
}
