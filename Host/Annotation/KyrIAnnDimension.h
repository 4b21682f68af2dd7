// A dimension of the 3D annotation modeler.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimension;

class KyrIAnnDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Whether the dimension acts as a constraint (constrained) rather than only measuring.
    virtual bool IsConstrained() { return false; }
    virtual HRESULT SetConstrained(bool constrained) {
        (void)constrained;
        return E_NOTIMPL;
    }
    // The current value: a length in millimetres, an angle in radians.
    virtual double GetMeasuredValue() { return 0.0; }
    // The object that holds the dimension's dimensional data set (KyrIAnnDataSetHolder); null when none.
    virtual HRESULT GetDataSetHolder(KyrBaseUnknown_var& holder) {
        holder = nullptr;
        return E_NOTIMPL;
    }
    // The object through which the dimension reaches its geometry connection (KyrIAnnConnectionHolder); null
    // when none.
    virtual HRESULT GetConnectionHolder(KyrBaseUnknown_var& holder) {
        holder = nullptr;
        return E_NOTIMPL;
    }
    // Its dimension-line part (KyrIAnnDimLine) and its value part (KyrIAnnDimValue); E_NOTIMPL, null, when the
    // dimension has none.
    virtual HRESULT GetDimLine(KyrBaseUnknown_var& line) {
        line = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT GetDimValue(KyrBaseUnknown_var& value) {
        value = nullptr;
        return E_NOTIMPL;
    }
    // Its dimension geometry (KyrIAnnDimensionGeometry) and the annotation's other geometry (KyrIAnnPointGeometry);
    // E_NOTIMPL, null, when the dimension has none.
    virtual HRESULT GetDimensionGeometry(KyrBaseUnknown_var& geometry) {
        geometry = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT GetOtherGeometry(KyrBaseUnknown_var& geometry) {
        geometry = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnDimension> KyrIAnnDimension_var;

extern const KyrIID IID_KyrIAnnConnectionHolder;

// The holder of a dimension's geometry connection: its first operation gives the connection (null when none).
class KyrIAnnConnectionHolder : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetGeometryConnection(KyrBaseUnknown_var& connection) = 0;
};
typedef KyrSmartPtr<KyrIAnnConnectionHolder> KyrIAnnConnectionHolder_var;

extern const KyrIID IID_KyrIAnnDataSetHolder;

// The holder of a dimension's dimensional data set: its first operation gives the data set.
class KyrIAnnDataSetHolder : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetDataSet(KyrBaseUnknown_var& dataSet) = 0;
};
typedef KyrSmartPtr<KyrIAnnDataSetHolder> KyrIAnnDataSetHolder_var;

// The kinds of a dimension: it is an angle, length, diameter or radius dimension when it answers the interface
// of that name (a dimension may answer more than one).
#define KyrDeclareAnnDimensionKind(Kind)         \
    extern const KyrIID IID_##Kind;              \
    class Kind : public virtual KyrBaseUnknown { \
        KyrDeclareInterface;                     \
    };                                           \
    typedef KyrSmartPtr<Kind> Kind##_var;
KyrDeclareAnnDimensionKind(KyrIAnnDimensionAngle) KyrDeclareAnnDimensionKind(KyrIAnnDimensionLength)
    KyrDeclareAnnDimensionKind(KyrIAnnDimensionDiameter) KyrDeclareAnnDimensionKind(KyrIAnnDimensionRadius)
#undef KyrDeclareAnnDimensionKind
