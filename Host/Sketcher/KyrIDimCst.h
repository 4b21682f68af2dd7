// A dimensional constraint of the constraint modeler. The operations keep the interface's slot order; each
// answers the neutral value (0, false, null, empty, E_NOTIMPL) unless an implementation overrides it.
#pragma once
#include "KyrDimMath.h"
#include "KyrIContainer.h"
#include "KyrIDimDimensionStyle.h"
#include "KyrIPnxParm.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDimCst;

class KyrIDimCst : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1. An integer of the constraint.
    virtual int GetDimCstDimension() { return 0; }
    // 2. The sign mode, a host constant text.
    virtual KyrUnicodeString GetSignMode() { return KyrUnicodeString(); }
    // 3. The knowledge parameter that carries the constraint value.
    virtual KyrIPnxParm_var GetValueParameter() { return nullptr; }
    // 4. The orientation, a host constant text.
    virtual KyrUnicodeString GetOrientation() { return KyrUnicodeString(); }
    // 5. A query answering S_OK or S_FALSE.
    virtual HRESULT IsReference() { return S_FALSE; }
    // 6, 7. The constraint's mathematics, as computed and in its assembly context.
    virtual KyrDimMath GetDimMath() { return KyrDimMath(); }
    virtual KyrDimMath GetDimMathInContext() { return KyrDimMath(); }
    // 8. An object of the constraint, into the output.
    virtual HRESULT GetDimSupport(KyrBaseUnknown_var&) { return E_NOTIMPL; }
    // 9. The constraint's three geometric elements resolved in the container (its own one when null), into the
    // outputs; an output whose element is missing is set to null.
    virtual HRESULT GetDimCstElements(KyrBaseUnknown_var&, KyrBaseUnknown_var&, KyrBaseUnknown_var&, KyrIContainer*) {
        return E_NOTIMPL;
    }
    // 10. Another object of the constraint, into the output.
    virtual HRESULT GetDimContext(KyrBaseUnknown_var&) { return E_NOTIMPL; }
    // 11. The radius flag (true: radius, false: diameter).
    virtual bool GetDimCstBoolean() { return false; }
    // 12 to 14. Integers of the constraint; the last is read by a host code (0x4000: the count of values).
    virtual int GetDimCstSide() { return 0; }
    virtual int GetDimCstPosition() { return 0; }
    virtual int GetDimCstInteger(int) { return 0; }
    // 15. The angle sector.
    virtual int GetDimCstAngleSector() { return 0; }
    // 16. The value parameters: an array the caller frees (delete[]) and its count; null (count untouched) for
    // none.
    virtual KyrBaseUnknown_var* ListValueParameters(int&) { return nullptr; }
    // 17. Sets an integer of the constraint.
    virtual void SetDimCstInteger(int) {}
    // 18. An integer of the constraint.
    virtual int GetDimCstLevel() { return 0; }
    // 19. The dimension style.
    virtual KyrIDimDimensionStyle_var GetDimensionStyle() { return nullptr; }
    // 20. An operation answering a status.
    virtual HRESULT UpdateDimCst() { return E_NOTIMPL; }
    // 21. Sets an item of the constraint.
    virtual HRESULT SetDimCstItem(KyrBaseUnknown*, int) { return E_NOTIMPL; }
    // 22. A setter.
    virtual void SetDimCstReference(int) {}
    // 23. A query answering S_OK or S_FALSE.
    virtual HRESULT IsDimCstDriving() { return S_FALSE; }
    // 24. An operation answering a status.
    virtual HRESULT ResetDimCst() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDimCst> KyrIDimCst_var;
