#include "KyrPnxParm.h"

KyrImplementClass(KyrPnxParm, Implementation, KyrSpecObject, KyrNull);

void* KyrPnxParm::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPnxParm) return static_cast<KyrIPnxParm*>(this);
    if (iid == IID_KyrIParmAsStored) return static_cast<KyrIParmAsStored*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrSpecObject* KyrPnxParm::NewCopy(const std::string& name) const {
    auto* copy = new KyrPnxParm(GetLateType(), name.c_str());
    copy->_value = _value;
    copy->_valuated = _valuated;
    copy->_readOnly = _readOnly;
    copy->_magnitude = _magnitude;
    copy->_isText = _isText;
    copy->_text = _text;
    return copy;
}

HRESULT KyrPnxParm::Valuate(double value) {
    _value = value;
    _valuated = true;
    return S_OK;
}

KyrPnxParm* KyrPnxParm::FromComponent(KyrBaseUnknown* component) {
    return dynamic_cast<KyrPnxParm*>(KyrSpecObject::FromComponent(component));
}

KyrSmartPtr<KyrPnxParm> KyrPnxParm::MakeText(const char* name, const KyrUnicodeString& text) {
    KyrSmartPtr<KyrPnxParm> parm = KyrAdopt(new KyrPnxParm("StringParameter", name));
    parm->_isText = true;
    parm->_text = text;
    parm->_valuated = true;
    return parm;
}

bool KyrPnxParm::GetTextValue(KyrUnicodeString& text) {
    if (!_isText || !_valuated) return false;
    text = _text;
    return true;
}

HRESULT KyrPnxParm::ValuateText(const KyrUnicodeString& text) {
    if (!_isText) return E_FAIL;
    _text = text;
    _valuated = true;
    return S_OK;
}
