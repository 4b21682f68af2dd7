#include "KyrPnxParm.h"

#include "KyrEventSubscriber.h"

KyrImplementClass(KyrPnxParm, Implementation, KyrSpecObject, KyrNull);

void* KyrPnxParm::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPnxParm) return static_cast<KyrIPnxParm*>(this);
    if (iid == IID_KyrIParmAsStored) return static_cast<KyrIParmAsStored*>(this);
    if (iid == IID_KyrIParmEvents) return static_cast<KyrIParmEvents*>(this);
    if (iid == IID_KyrIValue) return static_cast<KyrIValue*>(this);
    if (iid == IID_KyrIParmTolerance && HasToleranceFacet()) return static_cast<KyrIParmTolerance*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

bool KyrPnxParm::HasToleranceFacet() const {
    const std::string type = GetLateType();
    return type == "LengthParameter" || type == "AngleParameter";
}

HRESULT KyrPnxParm::SetTolerance(int set, double lower, double upper) {
    _toleranceSet = set != 0;
    _lowerTolerance = lower;
    _upperTolerance = upper;
    return S_OK;
}

KyrPnxParm::~KyrPnxParm() {
    KyrSysRemovePublisherCallbacks(static_cast<KyrBaseUnknown*>(static_cast<KyrIPnxParm*>(this)));
}

KyrSpecObject* KyrPnxParm::NewCopy(const std::string& name) const {
    auto* copy = new KyrPnxParm(GetLateType(), name.c_str());
    copy->_value = _value;
    copy->_valuated = _valuated;
    copy->_readOnly = _readOnly;
    copy->_magnitude = _magnitude;
    copy->_isText = _isText;
    copy->_text = _text;
    copy->_toleranceSet = _toleranceSet;
    copy->_lowerTolerance = _lowerTolerance;
    copy->_upperTolerance = _upperTolerance;
    return copy;
}

HRESULT KyrPnxParm::Valuate(double value) {
    const bool changed = !_valuated || value != _value;
    _value = value;
    _valuated = true;
    if (changed) {
        auto notification = KyrAdopt(new KyrNotification);
        KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(static_cast<KyrIPnxParm*>(this)), GetChangeEventName(),
                             notification.get());
    }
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

KyrSmartPtr<KyrPnxParm> KyrPnxParm::MakeEnum(const char* name, const KyrListValKyrUnicodeString& values, int position) {
    KyrSmartPtr<KyrPnxParm> parm = KyrAdopt(new KyrPnxParm("EnumParameter", name, double(position)));
    parm->_enumValues = values;
    return parm;
}

HRESULT KyrPnxParm::AsBoolean(bool& value) {
    if (GetLateType() != std::string("BooleanParameter")) return E_FAIL;
    value = _value != 0.0;
    return S_OK;
}

HRESULT KyrPnxParm::AsInteger(int& value) {
    if (GetLateType() != std::string("IntegerParameter")) return E_FAIL;
    value = static_cast<int>(_value);
    return S_OK;
}

HRESULT KyrPnxParm::AsReal(double& value) {
    const std::string type = GetLateType();
    if (type != "RealParameter" && type != "LengthParameter" && type != "AngleParameter") return E_FAIL;
    value = _value;
    return S_OK;
}

HRESULT KyrPnxParm::AsString(KyrUnicodeString& value) {
    if (_isText) return GetTextValue(value) ? S_OK : E_FAIL;
    if (GetLateType() != std::string("EnumParameter")) return E_FAIL;
    const int position = static_cast<int>(_value);
    if (position < 1 || position > _enumValues.Size()) return E_FAIL;
    value = _enumValues[position];
    return S_OK;
}
