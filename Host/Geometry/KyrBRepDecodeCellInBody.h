// Decoding a topology cell of a body into an access to it, and that access seen in another feature view of the
// part (its 3D view, or its unfolded view for a part that can be unfolded).
#pragma once
#include "KyrIBRepAccess.h"

enum KyrMfFeatureView { MfDefault3DView = 0, MfUnfoldedView = 1 };
// Which features the equivalent access may be found through (flags, combined).
constexpr int MfDynamicFeatureSupport = 1;
constexpr int MfInSameToolFeatureSupport = 2;

extern const KyrIID IID_KyrIBRepFeatureViewAccess;

// An access that can be asked for its equivalent in another feature view.
class KyrIBRepFeatureViewAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The access to the same cell in the view, found through the features the flags allow.
    virtual HRESULT GetEquivalentAccess(KyrMfFeatureView view, int featureSupport, KyrIBRepAccess_var& access) = 0;
};
typedef KyrSmartPtr<KyrIBRepFeatureViewAccess> KyrIBRepFeatureViewAccess_var;

// The stand-in's decoded access: on one cell of one body, in a feature view (the default 3D view when decoded),
// with the feature-support flags it was found with. Its equivalent is a new access on the same cell and body in
// the view asked (S_OK), unless the session makes the query fail or find nothing (KyrBRepDecoding).
class KyrBRepDecodedAccess : public KyrBRepAccessStandIn, public KyrIBRepFeatureViewAccess {
    KyrDeclareClass;

public:
    KyrBRepDecodedAccess(KyrBaseUnknown* cell, KyrBaseUnknown* body, KyrMfFeatureView view, int featureSupport);
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetEquivalentAccess(KyrMfFeatureView view, int featureSupport, KyrIBRepAccess_var& access) override;

    KyrMfFeatureView GetFeatureView() const { return _view; }
    int GetFeatureSupport() const { return _featureSupport; }

private:
    KyrBaseUnknown_var _cell, _bodyObject;
    KyrMfFeatureView _view;
    int _featureSupport;
};

// A new access (the caller's reference) to the cell, when the body (a KyrBody) holds it among its cells of the
// cell's dimension; null for null arguments or a cell the body does not hold.
KyrIBRepAccess* KyrBRepDecodeCellInBody(KyrBaseUnknown* cell, KyrBaseUnknown* body);

// Test side: the answer of the next equivalent queries in the session (S_OK and an access by default).
class KyrBRepDecoding {
public:
    static void SetEquivalentAnswer(HRESULT status, bool withAccess);

    KyrBRepDecoding() = delete;
};
