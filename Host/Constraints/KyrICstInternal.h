// The constraint feature's own side of a constraint: its blocs, value parameters, dispatch and solver update, in
// the interface's slot order. Each operation answers the neutral value unless an implementation overrides it.
#pragma once
#include "KyrIPnxParm.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrICstInternal;

class KyrICstInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrBaseUnknown_var GetRootBloc() { return nullptr; }    // 1
    virtual void UnsetRootBloc() {}                                 // 2
    virtual KyrListValKyrBaseUnknown_var GetBloc1() { return {}; }  // 3
    virtual KyrListValKyrBaseUnknown_var GetBloc2() { return {}; }  // 4
    virtual void GetBlocs(KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var&, KyrListValKyrBaseUnknown_var&) {
    }                                                                                // 5
    virtual KyrListValKyrBaseUnknown_var GetBloc(int) { return {}; }                 // 6
    virtual void SetBloc1(KyrBaseUnknown_var) {}                                     // 7
    virtual void SetBloc2(KyrBaseUnknown_var) {}                                     // 8
    virtual KyrBaseUnknown_var GetCstObjectType() { return nullptr; }                // 9
    virtual KyrIPnxParm_var GetCstAttr(const KyrUnicodeString&) { return nullptr; }  // 10
    virtual KyrIPnxParm_var GetValue(int) { return nullptr; }                        // 11
    virtual KyrListValKyrBaseUnknown_var GetValues() { return {}; }                  // 12
    virtual KyrRawColldouble GetRealValues() { return {}; }                          // 13
    virtual void SetValue(int, KyrIPnxParm_var) {}                                   // 14
    virtual double ReadDistance(int) { return 0.0; }                                 // 15
    virtual double ReadAngle(int) { return 0.0; }                                    // 16
    virtual void DispatchModify(int) {}                                              // 17
    virtual void DispatchDelete() {}                                                 // 18
    // 19. Hands the constraint's current value to the solver and solves what it touches.
    virtual HRESULT UpdateDYSConstraint() { return E_NOTIMPL; }
    virtual HRESULT UpdateDYSActivity() { return E_NOTIMPL; }  // 20
    virtual void SetQuickMode(int) {}                          // 21
    // 22. The elements the constraint holds.
    virtual KyrListValKyrBaseUnknown_var ListElements() { return {}; }
};
typedef KyrSmartPtr<KyrICstInternal> KyrICstInternal_var;
