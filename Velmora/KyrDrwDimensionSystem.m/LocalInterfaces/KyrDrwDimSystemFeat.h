// The feature behaviour of a dimension system ("DrwDimSystem"): its build, update and up-to-date test are the
// feature's own; its removal guards against re-entry, and the removal of a member dimension tells the system's
// line-up unless the whole system is being removed.
#pragma once
#include "KyrIBuild.h"
#include "KyrSpecObjectExt.h"
#include "LifeCycleObject.h"

class KyrDrwDimSystemFeat : public KyrSpecObjectExt, public KyrIBuild, public LifeCycleObject {
    KyrDeclareClass;

public:
    KyrDrwDimSystemFeat() = default;

    HRESULT Build() override;
    int Update(KyrBaseUnknown_var domain) override;
    int IsUpToDate(KyrBaseUnknown_var domain) override;
    HRESULT Remove(KyrISpecObject* child, int mode) override;
    void remove(int mode) override;

private:
    int _removing = 0;
};
