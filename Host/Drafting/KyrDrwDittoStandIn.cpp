/*
 * Lets "DrwDetail" objects answer as dittos, mostly from a session record that can be changed
 * through KyrDrwDittoOf. Attach registers four interfaces with one maker, each with its own cast
 * that consults a flag of the record. The record is keyed by the implementation object, so a ditto
 * and its extension reach the same entry.
 */
#include "KyrDrwDittoStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwDittoStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwDittos : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwDittoContents> dittos;
};

const char* const kDitto = "DrwDetail";

// An interface the record lets the ditto answer.
template <class I, bool KyrDrwDittoContents::*kAnswered>
void* CastIf(KyrBaseUnknown* object) {
    // The flag is read at each cast, so clearing it in the record withdraws the interface from
    // later casts without detaching anything.
    auto* ditto = dynamic_cast<KyrDrwDittoStandIn*>(object);
    if (!ditto || !(KyrDrwDittoOf(ditto->GetImpl()).*kAnswered)) return nullptr;
    return static_cast<I*>(ditto);
}
KyrBaseUnknown* Make() {
    return static_cast<KyrIDrwEltInView*>(new KyrDrwDittoStandIn);
}
}  // namespace

KyrDrwDittoContents& KyrDrwDittoOf(KyrBaseUnknown* ditto) {
    // The map makes a record with default values for a ditto it doesn't know yet; a null ditto has
    // its own entry under the null key. References stay valid when further records are added.
    return KyrHostSession::State<KyrDrwDittos>().dittos[ditto ? ditto->GetImpl() : nullptr];
}

HRESULT KyrDrwDittoStandIn::Attach() {
    HRESULT hr = KyrDictionary::AttachFake(kDitto, KyrIDrwEltInView::ClassId(), Make,
                                           &CastIf<KyrIDrwEltInView, &KyrDrwDittoContents::inView>);
    if (SUCCEEDED(hr))
        hr = KyrDictionary::AttachFake(kDitto, KyrI2DDitto::ClassId(), Make,
                                       &CastIf<KyrI2DDitto, &KyrDrwDittoContents::placed>);
    if (SUCCEEDED(hr))
        hr = KyrDictionary::AttachFake(kDitto, KyrIDibVisu2DBE::ClassId(), Make,
                                       &CastIf<KyrIDibVisu2DBE, &KyrDrwDittoContents::boxed>);
    if (SUCCEEDED(hr))
        hr = KyrDictionary::AttachFake(kDitto, KyrIAlias::ClassId(), Make,
                                       &CastIf<KyrIAlias, &KyrDrwDittoContents::aliased>);
    return hr;
}

KyrIView_var KyrDrwDittoStandIn::GetView() {
    KyrISpecObject_var feature(GetImpl());
    if (!feature) return nullptr;
    // The view is the father seen as KyrIView, so a ditto whose father is no view answers null.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    return KyrIView_var(father.get());
}

HRESULT KyrDrwDittoStandIn::GetPlacement(double* placement) {
    const KyrDrwDittoContents& contents = KyrDrwDittoOf(GetImpl());
    if (!placement) return E_INVALIDARG;
    // A failing status leaves the caller's array untouched. Any success status is returned as it
    // was set, after the six numbers are written.
    if (FAILED(contents.placementStatus)) return contents.placementStatus;
    for (int i = 0; i < 6; ++i) placement[i] = contents.placement[i];
    return contents.placementStatus;
}

int KyrDrwDittoStandIn::GetBox(int& dimension, float& a, float& b, float& c, float& d) {
    const KyrDrwDittoContents& contents = KyrDrwDittoOf(GetImpl());
    // A nonzero answer returns before anything is written, so the caller's five variables keep
    // their values.
    if (contents.boxAnswer != 0) return contents.boxAnswer;
    dimension = contents.boxDimension;
    a = contents.box[0];
    b = contents.box[1];
    c = contents.box[2];
    d = contents.box[3];
    return 0;
}

KyrUnicodeString KyrDrwDittoStandIn::GetAlias() {
    return KyrDrwDittoOf(GetImpl()).alias;
}

void KyrDrwDittoStandIn::SetAlias(const KyrUnicodeString& alias) {
    KyrDrwDittoOf(GetImpl()).alias = alias;
}
