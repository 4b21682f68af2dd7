// The sketch edition of a view: whether an edition is running, and the refresh of the view's sketch after its
// constrained geometry moved (ended, solved, then redrawn). The edition is the edit mode of the view's sketch
// (KyrISketch): one edition, seen through either interface.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISketchEditor;

class KyrISketchEditor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 when no edition of the view's sketch is running.
    virtual int GetEditionState() { return 0; }
    // Puts the view's sketch into edition (EndEdition takes it out again).
    virtual HRESULT BeginEdition() { return E_NOTIMPL; }
    // The refresh sequence, in this order.
    virtual HRESULT EndEdition(int mode) {
        (void)mode;
        return E_NOTIMPL;
    }
    virtual HRESULT Solve() { return E_NOTIMPL; }
    // The axis system of the view's sketch: its horizontal and vertical direction elements (late types
    // "2DAxis_HDirection", "2DAxis_VDirection"); E_NOTIMPL, null, without one.
    virtual HRESULT GetAxisElements(KyrBaseUnknown_var& horizontal, KyrBaseUnknown_var& vertical) {
        horizontal = nullptr;
        vertical = nullptr;
        return E_NOTIMPL;
    }
    // Brings the edition up to date with the sketch's constraints after they changed outside it.
    virtual HRESULT RefreshEditor() { return E_NOTIMPL; }
    virtual HRESULT Redraw(int first, int second) {
        (void)first, (void)second;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrISketchEditor> KyrISketchEditor_var;
