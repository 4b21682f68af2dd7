// The host's path object (late type "KyrPathObject", or the one it is made with, such as "KyrPath2DLine" for the
// path of a 2D line): a real list of elements.
#pragma once
#include <vector>

#include "KyrIPathObject.h"

class KyrPathObject : public KyrIPathObject {
    KyrDeclareClass;

public:
    explicit KyrPathObject(const char* lateType = "KyrPathObject") : _lateType(lateType) {}
    const char* GetLateType() const override { return _lateType; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetPath(KyrOmxBaseVector& path) override;
    void AppendElement(KyrBaseUnknown* element) { _path.emplace_back(element); }

private:
    const char* _lateType;
    std::vector<KyrBaseUnknown_var> _path;
};
