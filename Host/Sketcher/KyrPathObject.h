// The host's path object (late type "KyrPathObject"): a real list of elements.
#pragma once
#include <vector>

#include "KyrIPathObject.h"

class KyrPathObject : public KyrIPathObject {
    KyrDeclareClass;

public:
    KyrPathObject() = default;
    const char* GetLateType() const override { return "KyrPathObject"; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetPath(KyrOmxBaseVector& path) override;
    void AppendElement(KyrBaseUnknown* element) { _path.emplace_back(element); }

private:
    std::vector<KyrBaseUnknown_var> _path;
};
