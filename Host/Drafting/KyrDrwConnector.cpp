/*
 * Implements a connector in two forms: a plain object whose interfaces depend on what was set on
 * it, and a feature that joins this connector to KyrSpecObject and divides queries and removal
 * between the two bases. Asking for a single pointed element goes through the listing, so both see
 * the same entries and raise the same error. Removing a connector that has a holder view ends in
 * KyrDbiDrwConnectorFact::TakeOutOfView.
 */
#include "KyrDrwConnector.h"

#include "KyrDbiDrwConnectorFact.h"
#include "KyrError.h"

KyrImplementClass(KyrDrwConnector, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrDrwConnectorFeature, Implementation, KyrSpecObject, KyrNull);

void* KyrDrwConnector::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwConnector) return static_cast<KyrIDrwConnector*>(this);
    // Answered only once the connector is made a feature; the view and holder tests below work
    // alike, and a query that fails its test falls through to the base class.
    if (iid == IID_KyrIConnector && _feature) return static_cast<KyrIConnector*>(this);
    if (iid == IID_KyrIAnnAnnotableElt) return static_cast<KyrIAnnAnnotableElt*>(this);
    if (iid == IID_KyrIDrwEltInView && _view) return static_cast<KyrIDrwEltInView*>(this);
    if (iid == IID_LifeCycleObject && _holder) return static_cast<LifeCycleObject*>(this);
    if (iid == IID_KyrIDftEquivMatrixForExplode) return static_cast<KyrIDftEquivMatrixForExplode*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrwConnector::GetType(int& type) {
    type = _type;
    return S_OK;
}

HRESULT KyrDrwConnector::GetElements(KyrOmxBaseVector& elements) {
    // Emptied before the status test, so a failure leaves no old entries behind.
    // GetPointedElements, in contrast, appends to what the list holds.
    elements.RemoveAll();
    if (FAILED(_elementsStatus)) return _elementsStatus;
    for (auto& element : _elements) elements.Append(element);
    return S_OK;
}

HRESULT KyrDrwConnector::GetPointedElements(const char*, KyrListValKyrBaseUnknown_var& elements, int) {
    if (_pointedRaises) KyrError::ThrowSmartPtr(new KyrError("the connector's geometry cannot be listed"));
    for (auto& element : _pointed) elements.Append(element);
    return S_OK;
}

void KyrDrwConnector::remove(int) {
    if (!_holder || _removed) return;
    // Set before the view is told, so a repeated or nested call returns at the test above.
    _removed = true;
    KyrDbiDrwConnectorFact::TakeOutOfView(this);
}

KyrDrwConnector* KyrDrwConnector::Duplicate() const {
    auto* copy = new KyrDrwConnector();
    // Assigning through the settings base copies that part alone; members of KyrDrwConnector
    // itself, such as linkContext and equivMoves, start fresh in the copy.
    static_cast<KyrDrwConnectorSettings&>(*copy) = *this;
    return copy;
}

KyrDrwConnectorFeature::KyrDrwConnectorFeature(int type, const char* name)
    : KyrSpecObject("DrwConnector", name), KyrDrwConnector(type) {
    SetConnectorFeature(true);
}

void* KyrDrwConnectorFeature::QueryOwnInterface(const KyrIID& iid) {
    // These go to the connector base, whose conditions still hold: without a view, for example,
    // KyrIDrwEltInView is not answered from there.
    if (iid == IID_KyrIDrwConnector || iid == IID_KyrIConnector || iid == IID_KyrIAnnAnnotableElt ||
        iid == IID_KyrIDrwEltInView || iid == IID_LifeCycleObject)
        return KyrDrwConnector::QueryOwnInterface(iid);
    return KyrSpecObject::QueryOwnInterface(iid);
}

void KyrDrwConnectorFeature::remove(int mode) {
    if (!GetHolderView()) return KyrSpecObject::remove(mode);
    RemoveNow(mode);
    KyrDbiDrwConnectorFact::TakeOutOfView(this);
}

HRESULT KyrDrwConnector::GetPointedElement(KyrBaseUnknown_var& element) {
    element = nullptr;
    KyrListValKyrBaseUnknown_var pointed;
    GetPointedElements("KyrGeometry", pointed, 0);
    // Positions count from 1. Null entries are passed over, so a list of null and A answers A, and
    // a list of nulls alone ends in E_FAIL.
    for (int position = 1; position <= pointed.Size() && !element; ++position) element = pointed[position];
    return element ? S_OK : E_FAIL;
}
