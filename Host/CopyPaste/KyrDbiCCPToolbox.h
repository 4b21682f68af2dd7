// Copy-and-paste services of drafting documents.
#pragma once
#include "KyrFormat.h"
#include "KyrSmartPtr.h"

class KyrDbiCCPToolbox {
public:
    // The native format of a container: the first of the paste formats its copy and paste lists; null for a
    // null container, one without copy and paste or one that lists none.
    static const KyrFormat* GetContainerNativeFormat(KyrBaseUnknown* container);
    KyrDbiCCPToolbox() = delete;
};
