// The host's constraint feature as an extension of another feature (a dimensional data set, say): the constraint
// side KyrICstInternal over what the extended object answers as KyrICst and KyrIDimCst. It keeps no blocs; its
// value parameter is the extended object's (KyrIDimCst::GetValueParameter), its values what KyrICst reads.
#pragma once
#include "KyrICstInternal.h"

class KyrMfCstPRT : public KyrICstInternal {
    KyrDeclareClass;

public:
    // The extended object's value parameter at index 1, none at other indexes.
    KyrIPnxParm_var GetValue(int index) override;
    KyrListValKyrBaseUnknown_var GetValues() override;
    // KyrICst::GetCstValue(1) of the extended object, as the one real value.
    KyrRawColldouble GetRealValues() override;
    double ReadDistance(int index) override;
    double ReadAngle(int index) override;
    // Nothing to hand to a solver here: S_OK.
    HRESULT UpdateDYSConstraint() override { return S_OK; }
    HRESULT UpdateDYSActivity() override { return S_OK; }
    void SetQuickMode(int mode) override { _quickMode = mode; }
    int GetQuickMode() const { return _quickMode; }
    // The extended object's non-null elements 1 to 3 (KyrICst::GetCstElement).
    KyrListValKyrBaseUnknown_var ListElements() override;

private:
    int _quickMode = 0;
};
