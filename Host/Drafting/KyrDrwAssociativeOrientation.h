// The host's associative orientation feature: the element an annotation's direction follows and the link's
// integer value.
#pragma once
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrSpecObject.h"

class KyrDrwAssociativeOrientation : public KyrSpecObject, public KyrIDrwAssociativeOrientation {
    KyrDeclareClass;

public:
    KyrDrwAssociativeOrientation(KyrBaseUnknown* reference, int parameter);
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The feature's own reference (KyrISpecObject) stays reachable beside the orientation's.
    using KyrSpecObject::GetReference;
    HRESULT GetReference(KyrBaseUnknown_var& element) override;
    int GetParameter() override { return _parameter; }
    int GetVersion() override { return version; }
    int version = 0;
    // The reference becomes the element; the re-targetings are counted.
    HRESULT SetReference(KyrBaseUnknown* element, int, int, int) override {
        _reference = element;
        ++retargetings;
        return S_OK;
    }
    int retargetings = 0;

private:
    KyrBaseUnknown_var _reference;
    int _parameter;
};
