// The associative orientation of an annotation: the element whose direction the annotation follows.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathPointLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwAssociativeOrientation;
extern const KyrIID IID_KyrIDrwOrientationGeometry;

// The geometry an associative orientation follows, evaluated at a point: fills the points and directions (new
// objects the caller frees) and answers non-zero on success.
class KyrIDrwOrientationGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int Evaluate(const KyrMathPoint2D& point, double parameter, int count, KyrListPtrKyrMathPoint2D& points,
                         KyrListPtrKyrMathDirection2D& directions) = 0;
};
typedef KyrSmartPtr<KyrIDrwOrientationGeometry> KyrIDrwOrientationGeometry_var;

class KyrIDrwAssociativeOrientation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The element referred to; null when none.
    virtual HRESULT GetReference(KyrBaseUnknown_var& element) = 0;
    // The integer value of the link.
    virtual int GetParameter() = 0;
    // The version of the orientation's data (0 when it has none).
    virtual int GetVersion() { return 0; }
    // The link's mode and state; its parameter at a point of the view; a refresh; the geometry it follows and
    // the count its evaluation takes; the reversal of the direction followed. By default: E_NOTIMPL (mode,
    // parameter, refresh, geometry, reversal), false and 1.
    virtual HRESULT GetOrientationMode(int& /*mode*/) { return E_NOTIMPL; }
    virtual bool GetOrientationState() { return false; }
    virtual HRESULT EvaluateParameter(const KyrMathPoint2D& /*point*/, double& /*parameter*/) { return E_NOTIMPL; }
    virtual HRESULT RefreshOrientation() { return E_NOTIMPL; }
    virtual HRESULT GetOrientationGeometry(KyrIDrwOrientationGeometry_var& /*geometry*/) { return E_NOTIMPL; }
    virtual int GetEvaluationCount() { return 1; }
    virtual HRESULT ReverseOrientation() { return E_NOTIMPL; }
    // Re-targets the orientation onto another element. By default: E_NOTIMPL.
    virtual HRESULT SetReference(KyrBaseUnknown* /*element*/, int /*first*/, int /*second*/, int /*third*/) {
        return E_NOTIMPL;
    }
    // Recomputes the orientation on the reference given (the two objects may be null; the integer is the
    // caller's); destroys the orientation (the integer is the caller's). By default: E_NOTIMPL.
    virtual HRESULT RefreshOnReference(KyrBaseUnknown* /*reference*/, KyrBaseUnknown* /*first*/,
                                       KyrBaseUnknown* /*second*/, int /*flag*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT DestroyOrientation(int /*mode*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwAssociativeOrientation> KyrIDrwAssociativeOrientation_var;
