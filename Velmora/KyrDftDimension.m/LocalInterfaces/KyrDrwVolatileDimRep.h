// The dimension representation of a thread shown in a view ("KyrDftVolatileFeatureDimRep"): the recompute adapter
// measures the cylinder that the volatile feature representation it extends computes for the thread.
#pragma once
#include "KyrDrwDimRepAdapter.h"

class KyrDftVolatileFeatureDimRep;

class KyrDrwVolatileDimRep : public KyrDrwDimRepAdapter {
    KyrDeclareClass;

public:
    // A new generated dimension's information on the thread, as a linkable object; E_UNEXPECTED (reported) without.
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override;
    // One parent, the thread's cylinder in the view, which the caller owns; E_UNEXPECTED (reported) without a view.
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override;

protected:
    // The plane of the view; E_FAIL without a view.
    HRESULT GetSupportPlane(KyrMathPlane& plane) override;
    // The move data of a length, a diameter or a cylinder's diameter on the thread's cylinder, once.
    HRESULT ComputeMoveData() override;
    // The thread's value text; a length's extension lines start on the cylinder's silhouette when both fit.
    HRESULT AdjustDescription(KyrAnnDescription& description) override;
    bool IsAFrozenDim() override { return false; }
    HRESULT SetAssociativityPos(KyrDrwDimType, KyrAnnExpert*) override { return S_OK; }

private:
    KyrDftVolatileFeatureDimRep* Implementation(bool report = true);
};
