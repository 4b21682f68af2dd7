// The visualisation of a dimension ("DrwDimension"): builds its 2D representation from the legacy element through
// which it is drawn (alone, or inside a ditto), recolours it when the status colours of annotations change and
// decodes a pick on it into a KyrDrwAnndDecodeLeaf.
#pragma once
#include "KyrExtIVisu.h"
#include "KyrIDftDittoVisu.h"

class KyrDimensionVisu : public KyrExtIVisu, public KyrIDftDittoVisu {
    KyrDeclareClass;

  public:
    KyrDimensionVisu();

    // The representation outside a ditto: the ditto form with no matrix and parameter -1.
    KyrRep* BuildRep() override;
    // 1 for a status-colour change (the representation held, when it is a 2D annotation representation, is
    // recoloured), else the base's handling and 0.
    int ModifyRep(KyrNotification* notification) override;
    // The host's pick decoding goes through DecodeGraphicElement.
    HRESULT DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) override;

    // The representation inside a ditto (matrix may be null, parameter -1 outside a ditto): null for a null
    // dimension or a missing interface; an empty 2D representation for a deactivated dimension or one without a
    // legacy element (number 0 or less); otherwise the legacy element drawn, with a notification to the current
    // layout.
    KyrRep* BuildRep(const Kyr3x3Matrix* ditto, int dittoParameter);
    // Appends the dimension, then the decoded pick when a representation is held, and hands the rest of the path
    // to the host's visualisation manager (E_FAIL without one).
    HRESULT DecodeGraphicElement(const KyrPickPath& path, KyrPathElement& element);

    // The ditto visualisation's first operation: the ditto form of BuildRep (the context is not used).
    KyrRep* BuildDittoRep(KyrBaseUnknown* context, const Kyr3x3Matrix* matrix, int parameter) override;
};
