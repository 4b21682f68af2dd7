#include "KyrISheetViewsObserver.h"

const KyrIID IID_KyrISheetViewsObserver = {
    0x31656784, 0x2f50, 0x44d4, {0x82, 0xaa, 0x8f, 0xe2, 0x46, 0x40, 0x20, 0x3e}};
KyrImplementInterface(KyrISheetViewsObserver, IID_KyrISheetViewsObserver);
KyrImplementClass(KyrESheetViewsObserverAdapter, CodeExtension, KyrBaseUnknown, KyrNull);
