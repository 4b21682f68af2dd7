// The standard values of a document: reads a parameter of any standard of the session by full path (the
// standard's prefix, the node separator, then the parameter's path). Reads are counted per session.
#pragma once
#include "KyrIStandardValue.h"

class KyrDftStandardValues : public KyrIStandardValue {
    KyrDeclareClass;

public:
    HRESULT GetValue(const char* path, int index, double& value) override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    static int ReadCount();
};
