/*
 * Keeps the placement data of an associative position, partly in plain members and partly in
 * feature attributes: the constructor declares the local coordinates as double attributes and
 * SetLocal writes them through catalog keys. The setters store what they are given without
 * checking it and the getters answer the stored copy, so the point is not recomputed when a
 * reference or the value changes.
 */
#include "KyrDrwAssociativePosition.h"

#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrDrwAssociativePosition, Implementation, KyrSpecObject, KyrNull);

KyrDrwAssociativePosition::KyrDrwAssociativePosition(KyrBaseUnknown* first, KyrAssPositioningBehavior behavior,
                                                     KyrAssProjectingMode mode, double value)
    : KyrSpecObject("DrwAssociativePosition", "DrwAssociativePosition"),
      _first(first),
      _behavior(behavior),
      _mode(mode),
      _value(value) {
    DefineAttribute("DrwAssociativePositionXLocal", KyrSpecKindDouble);
    DefineAttribute("DrwAssociativePositionYLocal", KyrSpecKindDouble);
}

void* KyrDrwAssociativePosition::QueryOwnInterface(const KyrIID& iid) {
    // The interfaces are separate bases at different places in the object, so the void* must be
    // made from the very interface asked for.
    if (iid == IID_KyrIDrwAssociativePosition) return static_cast<KyrIDrwAssociativePosition*>(this);
    if (iid == IID_KyrIDrwAssociativeReference) return static_cast<KyrIDrwAssociativeReference*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDrwAssociativePosition::GetReferences(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) {
    first = _first;
    // Null with S_OK until a second reference is set, since the constructor takes only the first.
    second = _second;
    return S_OK;
}

HRESULT KyrDrwAssociativePosition::GetPoint(KyrMathPoint2D& point) {
    point = _point;
    return S_OK;
}

HRESULT KyrDrwAssociativePosition::SetSetting(int setting) {
    _setting = setting;
    return S_OK;
}

HRESULT KyrDrwAssociativePosition::SetValue(double value) {
    _value = value;
    return S_OK;
}

void KyrDrwAssociativePosition::SetLocal(double x, double y) {
    SetDouble(KyrKeySetDraftCatalog::GetKeyDrwAssociativePositionXLocal(), x);
    SetDouble(KyrKeySetDraftCatalog::GetKeyDrwAssociativePositionYLocal(), y);
}
