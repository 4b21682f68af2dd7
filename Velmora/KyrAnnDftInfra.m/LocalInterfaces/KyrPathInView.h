// The view of a path object ("KyrPathObject"): the view of the element its path designates (the last one).
#pragma once
#include "KyrIDrwEltInView.h"
#include "KyrISketchElement.h"

class KyrPathInView : public KyrIDrwEltInView, public KyrISketchElement {
    KyrDeclareClass;

public:
    KyrIView_var GetView() override;
    // The view, asked for the interface; E_FAIL when the path object is in no view.
    HRESULT GetSketch(const KyrIID& iid, void** sketch) override;
};
