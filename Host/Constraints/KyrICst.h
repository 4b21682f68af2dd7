// A constraint of the constraint modeler: its type, mode, elements (1 to 3), attributes and value, in the
// interface's slot order. Lengths are millimetres and angles degrees. Each operation answers the neutral value
// (0, null, empty, nothing, E_NOTIMPL) unless an implementation overrides it.
#pragma once
#include "KyrIPnxParm.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrICst;

class KyrICst : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1. The type code (2 distance, 6 length, 7 angle, 13 radius or diameter ...).
    virtual int GetCstType() { return 0; }
    // 2. A list of the constraint.
    virtual KyrListValKyrBaseUnknown_var GetCstList() { return {}; }
    // 3. A text attribute.
    virtual KyrUnicodeString GetCstAttribute(const KyrUnicodeString&) { return KyrUnicodeString(); }
    // 4. The value as the constraint reads it now.
    virtual double ReadCstValue() { return 0.0; }
    // 5, 6. Writes a text or real attribute.
    virtual void SetCstAttribute(const KyrUnicodeString&, const KyrUnicodeString&, int) {}
    virtual void SetCstRealAttribute(const KyrUnicodeString&, double, int) {}
    // 7, 8. The mode text (KyrCstVal_Mode_Constrained, KyrCstVal_Mode_Measured).
    virtual KyrUnicodeString GetCstMode() { return KyrUnicodeString(); }
    virtual void SetCstMode(KyrUnicodeString) {}
    // 9, 10. The element (1 to 3), null when none; the three elements into their outputs.
    virtual KyrBaseUnknown_var GetCstElement(int) { return nullptr; }
    virtual void GetCstElements(KyrBaseUnknown_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&) {}
    // 11. Replaces the element (1 to 3).
    virtual HRESULT SetCstElement(int, KyrBaseUnknown*) { return E_NOTIMPL; }
    // 12. The value parameters.
    virtual KyrListValKyrBaseUnknown_var GetValues() { return {}; }
    // 13. The value (index 1).
    virtual double GetCstValue(int) { return 0.0; }
    // 14, 15. Gives the constraint a value parameter.
    virtual void SetCstValueParameter(int, KyrIPnxParm_var) {}
    virtual void SetCstParameter(KyrIPnxParm_var) {}
    // 16. Writes the value (index 1).
    virtual void SetCstValue(int, double) {}
    // 17. An integer of the constraint.
    virtual int GetCstLevel() { return 0; }
    // 18, 19. The angle sector (0 to 7).
    virtual void SetAngleSector(int) {}
    virtual int GetAngleSector() { return 0; }
};
typedef KyrSmartPtr<KyrICst> KyrICst_var;
