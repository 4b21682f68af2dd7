/*
 * Defines the observable's identifier; keeping and notifying observers is left to implementers.
 */
#include "KyrIAnnDeletionObservable.h"

const KyrIID IID_KyrIAnnDeletionObservable = {
    0xd3b1b9b8, 0x64d4, 0x43bb, {0xbc, 0x9b, 0xda, 0x42, 0x51, 0x6c, 0x15, 0xf4}};
KyrImplementInterface(KyrIAnnDeletionObservable, IID_KyrIAnnDeletionObservable);
