// A drafting dimension seen as its constraint ("DrwDimension"): KyrICst and KyrICstInternal passed on to the
// constraint the dimension object is tied to, found again on every call. Queries go as they come; changes only
// while that constraint lives in the dimension's own container. Without a constraint each slot answers its
// default. SetCstMode switches the dimension between driving and measured.
#pragma once
#include "KyrCstForwarding.h"
#include "KyrICstInternal.h"
#include "KyrAnnAssociativity.h"
#include "KyrICstFactory.h"
#include "KyrIDimCst.h"
#include "KyrISketchEditor.h"
#include "KyrISpecObject.h"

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
    class SwitchBracket;
    // The driving conversion of a constraint that is no 2D constraint: a 2D constraint of the view's sketch on 2D
    // geometry, or a hybrid one on geometry and duplicated connectors; the old constraint is deleted only once the
    // new one stands.
    void DrivingConversion(const KyrIDimCst_var& old, int type, const KyrAnnAssociativity& first,
                           const KyrAnnAssociativity& second, const KyrISketchEditor_var& sketch, KyrBaseUnknown* view,
                           const KyrISpecObject_var& feature, SwitchBracket& bracket);
    // A new constraint of the factory on the first one, two or three elements given.
    static KyrBaseUnknown_var CreateFromElements(const KyrICstFactory_var& factory, int type,
                                                 const KyrBaseUnknown_var (&e)[3], const KyrUnicodeString& mode,
                                                 double value);
    // The parameters of the points on the curves 1 and 2 as the constraint's curve parameters; E_UNEXPECTED
    // without a constraint, a point that has no parameter on its curve leaves that attribute unset.
    static HRESULT SetCurveParameters(const KyrICst_var& made, KyrBaseUnknown* first, KyrBaseUnknown* second,
                                      KyrBaseUnknown* firstPoint, KyrBaseUnknown* secondPoint);
    static void SetDrivingAttributes(const KyrICst_var& made, int sector, const KyrUnicodeString& orientation,
                                     const KyrUnicodeString& side, const KyrUnicodeString& direction, double value);
    // Carries the associativity data over, ties the dimension to the new constraint, subscribes the early object
    // again and updates the dimension.
    void TieToNewConstraint(const KyrBaseUnknown_var& made, int type, const KyrAnnAssociativity& first,
                            const KyrAnnAssociativity& second, const KyrISpecObject_var& feature,
                            SwitchBracket& bracket);
    // The constraint the dimension is tied to; fatal when the extended object is no drafting dimension.
    KyrIDimCst_var GetUnderlyingConstraint();
    bool IsInSameContainer(const KyrIDimCst_var& constraint);
    KyrICst_var Cst();
    KyrICstInternal_var Internal();
    // The constraint's interfaces for a change: null when it lives in another container.
    KyrICst_var GuardedCst();
    KyrICstInternal_var GuardedInternal();
};
