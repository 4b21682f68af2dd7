// Services of the annotation modeler on the elements annotations are tied to.
#pragma once
#include "KyrDrwDimAngleSector.h"
#include "KyrSmartPtr.h"

class KyrAnnServices {
public:
    // Whether the connector belongs to a technological link (a connector the session marked so). The optional
    // outputs receive the link (null here) and the kind it was marked with (0 when not marked).
    static unsigned char IsTechnoLinkCntr(KyrBaseUnknown* connector, KyrBaseUnknown_var* link = nullptr,
                                          int* kind = nullptr);
    // Marks a connector as one of a technological link of the kind, or no more, for the session.
    static void SetTechnoLinkCntr(KyrBaseUnknown* connector, int on, int kind = 1);
    // Whether the element is one of the legacy 2D modeler (it answers IDMCurve2D).
    static unsigned char IsIDMxxx2DElt(KyrBaseUnknown* element);
    // The sector that makes the rest of the turn with the given one (s and s + 4, modulo 8); E_INVALIDARG with
    // the output untouched for a sector outside 0 to 7.
    static HRESULT GetComplementaryAngleSector(KyrDrwDimAngleSector sector, KyrDrwDimAngleSector& complementary);
};
