// The constraint-geometry handler over the object it extends: every slot asks that object for KyrICst or
// KyrIDimCst and passes one call on. The two handlers (on constraints, on dimensions) differ only in the status
// they answer when the interface is missing and in the parent check; the derived classes say which.
#pragma once
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"

class KyrCstGeomHandlerBase : public KyrIAnnDimConstraintGeomHandler {
public:
    HRESULT GetConstraintMode(int& mode) override;
    HRESULT SetConstraintMode(int mode) override;
    HRESULT GetNbConstrainedElements(int& count) override;
    KyrBaseUnknown* GetConstrainedElement(int index) override;
    HRESULT SetConstrainedElement(int index, KyrBaseUnknown* element) override;
    int GetConstraintType() override;
    KyrIPnxParm_var GetConstraintValueParameter() override;
    // A new array the caller frees (delete[]), each entry carrying a reference the caller releases.
    KyrBaseUnknown** ListConstraintValueParameters(int& count) override;
    unsigned char GetConstraintBoolean() override;
    HRESULT SetConstraintItem(KyrBaseUnknown* element, int item) override;
    KyrString GetConstraintAttribute(const KyrString& name) override;
    void SetConstraintAttribute(const KyrString& name, const KyrString& text) override;
    void SetConstraintValue(int index, double value) override;
    void SetConstraintInteger(int value) override;
    int GetConstraintAngleSector() override;
    HRESULT GetConstraintCodedInteger(int& value, int code) override;

protected:
    // The interfaces of the extended object, null (after the internal check) when it does not answer.
    KyrICst_var Cst(bool report = true);
    KyrIDimCst_var DimCst();
    // The status of the slots 3 and 5 when KyrICst is missing (slot 2 and 10 always answer E_UNEXPECTED).
    virtual HRESULT MissingStatus() const = 0;
    // Whether slot 1 without KyrICst answers measured and S_OK (the constraint handler) or E_UNEXPECTED.
    virtual bool MissingModeIsMeasured() const = 0;
    // Reports an internal check in the derived class's source.
    virtual void Report(int line) const = 0;
};
