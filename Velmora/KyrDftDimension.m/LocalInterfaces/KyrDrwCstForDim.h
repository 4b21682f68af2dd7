// A drafting dimension seen as its constraint ("DrwDimension"): KyrICst and KyrICstInternal passed on to the
// constraint the dimension object is tied to, found again on every call. Queries go as they come; changes only
// while that constraint lives in the dimension's own container. Without a constraint each slot answers its
// default. SetCstMode switches the dimension between driving and measured.
#pragma once
#include "KyrCstForwarding.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"

class KyrDrwCstForDim : public KyrCstForwarding, public KyrICstInternal {
    KyrDeclareClass;

public:
    // KyrICst: the forwarding's, but for the mode switch and the value parameter (set through KyrICstInternal).
    void SetCstMode(KyrUnicodeString mode) override;
    void SetCstValueParameter(int index, KyrIPnxParm_var parameter) override;
    void SetCstParameter(KyrIPnxParm_var parameter) override;
    KyrListValKyrBaseUnknown_var GetValues() override { return KyrCstForwarding::GetValues(); }

    // KyrICstInternal (slot 12 is GetValues above, slot 14 SetValue the same as SetCstValueParameter)
    KyrBaseUnknown_var GetRootBloc() override;
    void UnsetRootBloc() override;
    KyrListValKyrBaseUnknown_var GetBloc1() override;
    KyrListValKyrBaseUnknown_var GetBloc2() override;
    void GetBlocs(KyrListValKyrBaseUnknown_var& b1, KyrListValKyrBaseUnknown_var& b2,
                  KyrListValKyrBaseUnknown_var& b3) override;
    KyrListValKyrBaseUnknown_var GetBloc(int index) override;
    void SetBloc1(KyrBaseUnknown_var bloc) override;
    void SetBloc2(KyrBaseUnknown_var bloc) override;
    KyrBaseUnknown_var GetCstObjectType() override;
    KyrIPnxParm_var GetCstAttr(const KyrUnicodeString& name) override;
    KyrIPnxParm_var GetValue(int index) override;
    KyrRawColldouble GetRealValues() override;
    void SetValue(int index, KyrIPnxParm_var parameter) override { SetCstValueParameter(index, parameter); }
    double ReadDistance(int index) override;
    double ReadAngle(int index) override;
    void DispatchModify(int) override {}
    void DispatchDelete() override {}
    HRESULT UpdateDYSConstraint() override;
    HRESULT UpdateDYSActivity() override;
    void SetQuickMode(int mode) override;
    KyrListValKyrBaseUnknown_var ListElements() override;

    // The angle sector of a new angular constraint (in-out s, driving value v in degrees, the two elements, the
    // dimension's sector S compared unsigned); E_INVALIDARG for s above 4 or a null element.
    static HRESULT ComputeAngleSector(int& sector, double value, KyrBaseUnknown* first, KyrBaseUnknown* second,
                                      int dimensionSector);

protected:
    KyrICst_var Target() override { return Cst(); }
    KyrICst_var GuardedTarget() override { return GuardedCst(); }

private:
    // The constraint the dimension is tied to; fatal when the extended object is no drafting dimension.
    KyrIDimCst_var GetUnderlyingConstraint();
    bool IsInSameContainer(const KyrIDimCst_var& constraint);
    KyrICst_var Cst();
    KyrICstInternal_var Internal();
    // The constraint's interfaces for a change: null when it lives in another container.
    KyrICst_var GuardedCst();
    KyrICstInternal_var GuardedInternal();
};
