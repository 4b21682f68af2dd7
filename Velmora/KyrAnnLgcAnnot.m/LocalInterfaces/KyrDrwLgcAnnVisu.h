// The 2D visualisation of legacy annotations, drawn from their legacy text element:
// - KyrDrwRoughnesVisu on "DrwRough": the roughness symbol's representation (Kyr2DRoughSymbolRep);
// - KyrDrwTextVisu on "DrwSimpleText", "DrwGDT" and "DrwTextBroken": the legacy element's representation, placed
//   in 3D by the view's 2D-to-3D matrix;
// - KyrDrwAnnDittoVisu on "DrwDatumTarget", "DrwDatumFeature" and "DrwCoordDimension": the same, and the same
//   inside a ditto.
// An annotation without legacy element, a deactivated one or one whose element is no legacy text shows the
// empty bag.
#pragma once
#include "KyrExtIVisu.h"
#include "KyrIDftDittoVisu.h"

class KyrDrwRoughnesVisu : public KyrExtIVisu {
    KyrDeclareClass;

  public:
    KyrRep* BuildRep() override;
    // The base's answer is not used: 0.
    int ModifyRep(KyrNotification* notification) override;
    // Adds this extension to the path element; the visualisation manager decodes the rest (E_FAIL without one).
    HRESULT DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) override;
};

class KyrDrwTextVisu : public KyrExtIVisu {
    KyrDeclareClass;

  public:
    // The representation of the annotation's legacy text: its element drawn with the view's 2D-to-3D matrix and
    // the ditto matrix and parameter given (none and -1 outside a ditto). The extension is the one asked whether
    // the annotation is deactivated and the one the representation names.
    static KyrRep* BuildLgcTextRep(KyrBaseUnknown* visu, KyrBaseUnknown* annotation, const Kyr3x3Matrix* ditto,
                                   int dittoParameter);
    KyrRep* BuildRep() override;
    // A change of visual properties leaves the representation as it is: 0; any other notification goes to the
    // base.
    int ModifyRep(KyrNotification* notification) override;
    // Adds the extended object to the path element; the visualisation manager decodes the rest (E_FAIL without
    // one).
    HRESULT DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) override;
};

class KyrDrwAnnDittoVisu : public KyrDrwTextVisu, public KyrIDftDittoVisu {
    KyrDeclareClass;

  public:
    // The representation drawn as in the view, with the ditto's matrix and parameter; the context is not used.
    KyrRep* BuildDittoRep(KyrBaseUnknown* context, const Kyr3x3Matrix* matrix, int parameter) override;
    KyrRep* GetDittoRep(KyrBaseUnknown* context) override;
    int UpdateMemberRep(KyrBaseUnknown* context, KyrRep* rep, const Kyr3x3Matrix* matrix,
                        KyrNotification* notification, int flag) override;
};
