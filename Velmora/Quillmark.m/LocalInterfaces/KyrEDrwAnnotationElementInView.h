// The drafting view of an annotation, arrow, leader, dimension system, callout or annotation dimension: the view
// it is in, as a drafting view.
#pragma once
#include "KyrIDftElementInView.h"

class KyrEDrwAnnotationElementInView : public KyrIDftElementInView {
    KyrDeclareClass;

public:
    // E_INVALIDARG without an output or with one already set; E_FAIL when the element is in no view.
    HRESULT GetView(KyrIDftView** view) override;
};
