// A constraint-geometry handler answering neutral values: a measured constraint of type 0 with no elements,
// parameters or attributes, whose parents are checked. The doubles override what they keep.
#pragma once
#include "KyrIAnnDimConstraintGeomHandler.h"

// Implements the whole handler interface with fixed answers and no state, so a double derived from
// it overrides just the methods it has data for. Setters that return a status refuse with
// E_NOTIMPL, which shows a test that it reached something its double does not keep.
class TestNeutralConstraintHandler : public KyrIAnnDimConstraintGeomHandler {
public:
    HRESULT GetConstraintMode(int& mode) override {
        mode = 1;
        return S_OK;
    }
    HRESULT SetConstraintMode(int) override { return E_NOTIMPL; }
    HRESULT GetNbConstrainedElements(int& count) override {
        count = 0;
        return S_OK;
    }
    KyrBaseUnknown* GetConstrainedElement(int) override { return nullptr; }
    HRESULT SetConstrainedElement(int, KyrBaseUnknown*) override { return E_NOTIMPL; }
    int GetConstraintType() override { return 0; }
    KyrIPnxParm_var GetConstraintValueParameter() override { return nullptr; }
    // The null list goes with a count of zero, so a caller looping up to the count never reads it.
    KyrBaseUnknown** ListConstraintValueParameters(int& count) override {
        count = 0;
        return nullptr;
    }
    unsigned char GetConstraintBoolean() override { return 0; }
    HRESULT SetConstraintItem(KyrBaseUnknown*, int) override { return E_NOTIMPL; }
    KyrString GetConstraintAttribute(const KyrString&) override { return KyrString(); }
    // The setters without a status drop what they are given, so reading an attribute back still
    // yields an empty string.
    void SetConstraintAttribute(const KyrString&, const KyrString&) override {}
    void SetConstraintValue(int, double) override {}
    void SetConstraintInteger(int) override {}
    int GetConstraintAngleSector() override { return 0; }
    unsigned char IsParentCheckRequired() override { return 1; }
};
