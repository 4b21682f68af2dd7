// The context of an export of a drawing to its 2D-layout form: the export status of each copied object.
#pragma once
#include <map>

#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITlvExportContext;

class KyrITlvExportContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Writes the object's export status: 0 exported, 1 failed, 2 not decided yet; the caller presets it. A
    // negative answer is a failure of the call itself.
    virtual HRESULT GetExportStatus(KyrBaseUnknown* object, int& status) = 0;
};
typedef KyrSmartPtr<KyrITlvExportContext> KyrITlvExportContext_var;

// The stand-in's export context: the status set per object (an object not set is written nothing, so the
// caller's preset stays), every call counted; the call fails on demand, for every object or for one.
class KyrTlvExportContext : public KyrITlvExportContext {
public:
    HRESULT GetExportStatus(KyrBaseUnknown* object, int& status) override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    void SetStatus(KyrBaseUnknown* object, int status) { _statuses[object ? object->GetImpl() : nullptr] = status; }
    // The call answers E_FAIL (writing nothing) for this object, or for all when null.
    void FailFor(KyrBaseUnknown* object) {
        _failAll = object == nullptr;
        if (object) _failing[object->GetImpl()] = true;
    }
    // The calls made, and those about one object.
    int Calls() const { return _calls; }
    int CallsFor(KyrBaseUnknown* object) const {
        auto found = _callsPer.find(object ? object->GetImpl() : nullptr);
        return found == _callsPer.end() ? 0 : found->second;
    }

private:
    std::map<KyrBaseUnknown*, int> _statuses, _callsPer;
    std::map<KyrBaseUnknown*, bool> _failing;
    bool _failAll = false;
    int _calls = 0;
};
