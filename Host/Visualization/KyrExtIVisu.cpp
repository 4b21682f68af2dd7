/*
 * Holds at most one representation with one reference, dropped on replacement, on request or on
 * destruction.
 */
#include "KyrExtIVisu.h"

KyrImplementClass(KyrExtIVisu, DataExtension, KyrBaseUnknown, KyrNull);

KyrExtIVisu::KyrExtIVisu(const KyrIID& iid) : _iid(iid) {}

KyrExtIVisu::~KyrExtIVisu() {
    UnreferenceRep();
}

KyrRep* KyrExtIVisu::BuildRep() {
    return nullptr;
}

int KyrExtIVisu::ModifyRep(KyrNotification*) {
    ++_baseModifies;
    return 0;
}

HRESULT KyrExtIVisu::DecodeGraphic(const KyrPickPath&, KyrPathElement& element) {
    element.AddChildElement(GetImpl(), 0);
    return E_FAIL;
}

KyrRep* KyrExtIVisu::GiveRep() {
    // A null from BuildRep is not remembered, so the next call builds again.
    if (!_rep) _rep = BuildRep();
    return _rep;
}

void KyrExtIVisu::UnreferenceRep() {
    if (_rep) _rep->Release();
    _rep = nullptr;
}

void KyrExtIVisu::SetRep(KyrRep* rep) {
    // Without this test, the pointer would be released and then stored again.
    if (rep == _rep) return;
    UnreferenceRep();
    _rep = rep;
}
