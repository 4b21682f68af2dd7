/*
 * Answers questions about the cumulate settings of a dimension by forwarding them to the model
 * interface queried from the same object. The zero display and the negative value can be read or
 * written only while IsCumulated answers S_OK, so each of those four methods makes two trips to
 * the model: one for the flag, one for the value.
 */
#include "KyrEDftDimCumulate.h"

#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDftDimCumulate, CacheExtension, KyrIDftDimCumulate, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDftDimCumulate");

// The dimension model of the extended dimension; a failed check when it is missing.
KyrIAnnDimensionModel_var Model(KyrIDftDimCumulate* self) {
    KyrIAnnDimensionModel_var model(self);
    KyrCheckPointer(model.get(), "");
    return model;
}

// A read or write of the model: E_UNEXPECTED after a failed check when the model is missing or the call fails.
template <class Call>
HRESULT ThroughModel(KyrIDftDimCumulate* self, Call call) {
    KyrIAnnDimensionModel_var model = Model(self);
    // Model hands back an empty handle after its failed check, so this test keeps the dereference
    // below from running on null.
    if (!model) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(call(*model)), "")) return E_UNEXPECTED;
    return S_OK;
}
}  // namespace

// A zero flag gives E_FAIL, a missing or failing model E_UNEXPECTED. The other methods compare
// with S_OK and so treat both alike.
HRESULT KyrEDftDimCumulate::IsCumulated() {
    unsigned char cumulated = 0;
    HRESULT hr = ThroughModel(this, [&](KyrIAnnDimensionModel& model) { return model.GetCumulate(cumulated); });
    if (FAILED(hr)) return hr;
    return cumulated ? S_OK : E_FAIL;
}

HRESULT KyrEDftDimCumulate::GetZeroDisplay(unsigned char* display) {
    if (!display) return E_INVALIDARG;
    // The E_UNEXPECTED of IsCumulated is not passed on: a missing model ends here as E_FAIL too.
    if (IsCumulated() != S_OK) return E_FAIL;
    unsigned char read = 0;
    HRESULT hr = ThroughModel(this, [&](KyrIAnnDimensionModel& model) { return model.GetZeroDisplay(read); });
    // The caller's byte keeps its old value when the read fails.
    if (SUCCEEDED(hr)) *display = read;
    return hr;
}

HRESULT KyrEDftDimCumulate::SetZeroDisplay(unsigned char display) {
    if (IsCumulated() != S_OK) return E_FAIL;
    return ThroughModel(this, [&](KyrIAnnDimensionModel& model) { return model.SetZeroDisplay(display); });
}

HRESULT KyrEDftDimCumulate::GetNegativeValue(int* value) {
    if (!value) return E_INVALIDARG;
    if (IsCumulated() != S_OK) return E_FAIL;
    int read = 0;
    HRESULT hr = ThroughModel(this, [&](KyrIAnnDimensionModel& model) { return model.GetNegativeValue(read); });
    if (SUCCEEDED(hr)) *value = read;
    return hr;
}

HRESULT KyrEDftDimCumulate::SetNegativeValue(int value) {
    if (IsCumulated() != S_OK) return E_FAIL;
    return ThroughModel(this, [&](KyrIAnnDimensionModel& model) { return model.SetNegativeValue(value); });
}
