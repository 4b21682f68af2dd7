#include "KyrDftGenDimInfo.h"

KyrImplementClass(KyrDftGenDimInfo, Implementation, KyrSpecObject, KyrNull);

void* KyrDftGenDimInfo::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftGenDimInfo) return static_cast<KyrIDftGenDimInfo*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDftGenDimInfo::SetGeneratingLinks(KyrBaseUnknown* firstLink, int, KyrBaseUnknown* secondLink) {
    _firstLink = firstLink;
    _secondLink = secondLink;
    return S_OK;
}

HRESULT KyrDftGenDimInfo::GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) {
    first = _first;
    if (second) *second = _second;
    return first ? S_OK : E_FAIL;
}

HRESULT KyrDftGenDimInfo::GetLinkContext(KyrBaseUnknown_var& context) {
    context = _context;
    return context ? S_OK : E_FAIL;
}

HRESULT KyrDftGenDimInfo::SetFirstStoredObject(KyrBaseUnknown* object) {
    _firstStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfo::GetFirstStoredObject(KyrBaseUnknown_var& object) {
    object = _firstStored;
    return object ? S_OK : E_FAIL;
}

HRESULT KyrDftGenDimInfo::SetSecondStoredObject(KyrBaseUnknown* object) {
    _secondStored = object;
    return S_OK;
}

HRESULT KyrDftGenDimInfo::GetSecondStoredObject(KyrBaseUnknown_var& object) {
    object = _secondStored;
    return object ? S_OK : E_FAIL;
}

void KyrDftGenDimInfo::SetGeneratingElements(KyrBaseUnknown* first, KyrBaseUnknown* second) {
    _first = first;
    _second = second;
}

void KyrDftGenDimInfo::ReleaseContents() {
    _firstLink = _secondLink = _first = _second = _context = _firstStored = _secondStored = nullptr;
    KyrSpecObject::ReleaseContents();
}
