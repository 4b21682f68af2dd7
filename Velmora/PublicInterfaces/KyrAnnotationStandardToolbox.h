// Operations on the legacy annotation standard of a drawing: reset, copy to another drawing, upgrade from and
// check against a current standard, and the entry points that reset or upgrade the legacy standard of the
// drawing of any object.
#pragma once
#include "KyrIContainer.h"
#include "KyrTypes.h"

class KyrIAnnotationStandard;
class KyrIDftStandard;

class KyrAnnotationStandardToolbox {
public:
    // Deletes the standard's legacy elements; with reinit, builds a fresh standard of the same name and has
    // the font mapping reset (and synchronised with resetMapping).
    static HRESULT ResetAnnotationStandard(KyrIAnnotationStandard* standard, bool reinit, bool resetMapping);
    // The source's project element and name onto the target.
    static HRESULT CopyAnnotationStandard(KyrIAnnotationStandard* source, KyrIAnnotationStandard* target);
    static HRESULT ResetLgcAnnotationStandard(KyrBaseUnknown* object, bool reinit, bool resetMapping);
    // Brings the legacy standard of the drawing of any object up to date with the drawing's current standard.
    static HRESULT UpgradeLgcAnnotationStandard(KyrBaseUnknown* object);

    // Writes the current standard's name, the dimension parameters that have a legacy counterpart and the
    // numerical-display and tolerance descriptions into the legacy standard, then sets its font mapping flag.
    static HRESULT UpgradeAnnotationStandard(KyrIAnnotationStandard* legacy, KyrIDftStandard* current);
    // Compares without writing: E_FAIL when a compared value differs.
    static HRESULT CheckAnnotationStandard(KyrIAnnotationStandard* legacy, KyrIDftStandard* current);
    static HRESULT UpgradeOrCheck(KyrIAnnotationStandard* legacy, KyrIDftStandard* current, bool check);

    // The drawing container of an object (the object itself, or a feature's container), and its drawing's
    // legacy annotation container; null on failure.
    static KyrIContainer_var GetDrawingContainer(KyrBaseUnknown* object);
    static KyrIContainer_var GetLegacyContainer(KyrBaseUnknown* drawingContainer);
};

// The upgrade, found by name by the host.
extern "C" HRESULT Dyn_UpgradeAnnotationStandard(KyrIAnnotationStandard* legacy, KyrIDftStandard* current);
