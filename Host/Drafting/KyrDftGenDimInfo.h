// The generated-dimension information a view keeps on a dimension generated in it ("DftGenDimInfo"): the
// elements the dimension was generated from, the drafting links to them, their context and two stored objects,
// all as set.
#pragma once
#include "KyrIDftGenDimInfo.h"
#include "KyrSpecObject.h"

class KyrDftGenDimInfo : public KyrSpecObject, public KyrIDftGenDimInfo {
    KyrDeclareClass;

public:
    explicit KyrDftGenDimInfo(const char* name) : KyrSpecObject("DftGenDimInfo", name) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT SetGeneratingLinks(KyrBaseUnknown* firstLink, int flag, KyrBaseUnknown* secondLink) override;
    HRESULT GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) override;
    HRESULT GetLinkContext(KyrBaseUnknown_var& context) override;
    HRESULT SetFirstStoredObject(KyrBaseUnknown* object) override;
    HRESULT GetFirstStoredObject(KyrBaseUnknown_var& object) override;
    HRESULT SetSecondStoredObject(KyrBaseUnknown* object) override;
    HRESULT GetSecondStoredObject(KyrBaseUnknown_var& object) override;

    // Test side: the generating elements and the link context answered.
    void SetGeneratingElements(KyrBaseUnknown* first, KyrBaseUnknown* second);
    void SetLinkContext(KyrBaseUnknown* context) { _context = context; }
    void ReleaseContents() override;

private:
    KyrBaseUnknown_var _firstLink, _secondLink, _first, _second, _context, _firstStored, _secondStored;
};
