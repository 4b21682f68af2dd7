// The facts about the constraint behind a dimension: its mode (1 measured, 2 driving), type, the elements it
// constrains (1 to 3), its value parameter, attributes and angle sector. Answered alike by a dimension and by its
// constraint.
#pragma once
#include "KyrIAnnDimGeomHandler.h"
#include "KyrIPnxParm.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIAnnDimConstraintGeomHandler;

class KyrIAnnDimConstraintGeomHandler : public KyrIAnnDimGeomHandler {
    KyrDeclareInterface;

public:
    virtual HRESULT GetConstraintMode(int& mode) = 0;
    virtual HRESULT SetConstraintMode(int mode) = 0;
    virtual HRESULT GetNbConstrainedElements(int& count) = 0;
    // The element (1 to 3), with the caller's reference; null when none.
    virtual KyrBaseUnknown* GetConstrainedElement(int index) = 0;
    virtual HRESULT SetConstrainedElement(int index, KyrBaseUnknown* element) = 0;
    virtual int GetConstraintType() = 0;
    virtual KyrIPnxParm_var GetConstraintValueParameter() = 0;
    virtual KyrBaseUnknown** ListConstraintValueParameters(int& count) = 0;
    virtual unsigned char GetConstraintBoolean() = 0;
    virtual HRESULT SetConstraintItem(KyrBaseUnknown* element, int item) = 0;
    virtual KyrString GetConstraintAttribute(const KyrString& name) = 0;
    virtual void SetConstraintAttribute(const KyrString& name, const KyrString& text) = 0;
    virtual void SetConstraintValue(int index, double value) = 0;
    virtual void SetConstraintInteger(int value) = 0;
    virtual int GetConstraintAngleSector() = 0;
    // Whether the parents of a dimension on this constraint must be checked; false tells they are unavailable.
    virtual unsigned char IsParentCheckRequired() = 0;
    // Names other callers use for the slots above, kept after the sixteen slots: the angle sector given to a
    // dimensional constraint (SetConstraintInteger), its radius flag (GetConstraintBoolean), and its integer
    // setting read and written unchanged when a dimension's constraint is replaced (GetConstraintAngleSector,
    // SetConstraintInteger).
    virtual HRESULT SetAngleSector(int sector) {
        SetConstraintInteger(sector);
        return S_OK;
    }
    virtual unsigned char IsRadius() { return GetConstraintBoolean(); }
    virtual int GetConstraintSetting() { return GetConstraintAngleSector(); }
    virtual void SetConstraintSetting(int setting) { SetConstraintInteger(setting); }
    // The integer the dimensional constraint answers for a host code (0x4000: its count of values), into value;
    // value is left as it was when the object has no dimensional constraint.
    virtual HRESULT GetConstraintCodedInteger(int& value, int code) {
        (void)value;
        (void)code;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnDimConstraintGeomHandler> KyrIAnnDimConstraintGeomHandler_var;
