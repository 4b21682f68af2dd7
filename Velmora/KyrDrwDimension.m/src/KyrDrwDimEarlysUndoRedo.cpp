/*
 * Passes an undo or redo met on a line or value early of a dimension on to the dimension itself.
 */
#include "KyrDrwDimEarlysUndoRedo.h"

#include "KyrExtensionClass.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrDrwDimEarlysUndoRedo, CacheExtension, KyrBaseUnknown, "KyrDrwDimLinesEarly",
                      "KyrDrwDimValueEarly");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimEarlysUndoRedo");
}  // namespace

void KyrDrwDimEarlysUndoRedo::UndoRedo() {
    KyrISpecObject_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), "")) return;
    // The dimension is two fathers up, with its own early in between. A link missing at either
    // step ends the call and nothing is passed on.
    KyrISpecObject_var dimensionEarly = KyrAdopt(early->GetFather());
    if (!KyrCheckPointer(dimensionEarly.get(), "")) return;
    KyrISpecObject_var dimension = KyrAdopt(dimensionEarly->GetFather());
    if (!KyrCheckPointer(dimension.get(), "")) return;
    KyrIDrwUndoRedo_var undo(dimension.get());
    if (!KyrCheckPointer(undo.get(), "")) return;
    undo->UndoRedo();
}
