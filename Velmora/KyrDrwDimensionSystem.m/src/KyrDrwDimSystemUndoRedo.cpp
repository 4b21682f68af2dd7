/*
 * Reacts to undo and redo by resetting the engine behind the system's line-up interface; when that
 * interface is unavailable, nothing is reset.
 */
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemUndoRedo");

KyrImplementExtension(KyrDrwDimSystemUndoRedo, CacheExtension, KyrBaseUnknown, "DrwDimSystem");

void KyrDrwDimSystemUndoRedo::UndoRedo() {
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (KyrCheckPointer(lineUp.get(), KYR_CHECK_NULL_HANDLER)) lineUp->ResetEngine();
}
