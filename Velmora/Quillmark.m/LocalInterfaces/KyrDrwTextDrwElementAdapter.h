// Paste adapter of texts: the drafting annotations' paste unchanged, and the check of the text's parameter links.
#pragma once
#include "KyrDrwAnnotationElementAdapter.h"

class KyrDrwTextDrwElementAdapter : public KyrDrwAnnotationElementAdapter {
public:
    // Hands every parameter link of the text that its check finds out of date to the text's mediator.
    HRESULT AdjustParmLinks();
};
