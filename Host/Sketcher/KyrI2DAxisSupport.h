// How the sketcher derives the elements of a view's axis system: an axis direction line leads to the axis system
// it belongs to, that system to the sketch's absolute axis, and that axis to its own direction line of the same
// kind, each by one query of this interface.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DAxisSupport;

class KyrI2DAxisSupport : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object this element is derived from, for an element of the given direction kind (1 horizontal, 2
    // vertical). S_OK with it; E_FAIL, null, without one.
    virtual HRESULT GetAxisSupport(int direction, KyrBaseUnknown_var& support) = 0;
};
typedef KyrSmartPtr<KyrI2DAxisSupport> KyrI2DAxisSupport_var;

// The stand-in's steps of that derivation: an axis direction line of a view (a 2D line whose class is
// "2DAxis_HDirection" or "2DAxis_VDirection") and a link of the chain (the axis system, the absolute axis), each
// answering the support a test gave it, for either direction kind (a link may give one per kind).
#include "KyrDMGeometry2D.h"

class KyrSketchAxisLine2D : public KyrDMLine2D, public KyrI2DAxisSupport {
public:
    // Horizontal (along x from the origin) or vertical.
    explicit KyrSketchAxisLine2D(bool horizontal);
    KyrMetaClass* GetMetaObject() const override;
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetAxisSupport(int direction, KyrBaseUnknown_var& support) override;
    KyrBaseUnknown_var support;

private:
    bool _horizontal;
};

class KyrSketchAxisLink : public KyrI2DAxisSupport {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetAxisSupport(int direction, KyrBaseUnknown_var& support) override;
    // The support given for the horizontal (1) and vertical (2) kinds.
    KyrBaseUnknown_var horizontal, vertical;
};
