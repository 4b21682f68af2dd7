#include "KyrIViewOperatorsObservable.h"

const KyrIID IID_KyrIViewOperatorsObservable = {0xaa93c5f2, 0x3cb9, 0x4bd0, {0xbd, 0x48, 0x07, 0x79, 0x67, 0x9b, 0x01, 0xd7}};
KyrImplementInterface(KyrIViewOperatorsObservable, IID_KyrIViewOperatorsObservable);
