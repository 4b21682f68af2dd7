/*
 * Hands undo and redo of the early object on to its father, which must itself offer
 * KyrIDrwUndoRedo; otherwise the check is reported and nothing more happens.
 */
#include "KyrDrwLgcEarlyUndoRedo.h"

#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwLgcEarlyUndoRedo, CacheExtension, KyrBaseUnknown, KyrDrwDimensionEarly);
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwLgcEarlyUndoRedo");

void KyrDrwLgcEarlyUndoRedo::UndoRedo() {
    KyrISpecObject_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), "")) return;
    KyrISpecObject_var father = KyrAdopt(early->GetFather());
    KyrIDrwUndoRedo_var owner(father.get());
    if (!KyrCheckPointer(owner.get(), "")) return;
    owner->UndoRedo();
}
