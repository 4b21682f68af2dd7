// Rebuilding a drafting dimension as an annotation dimension on the same geometry: the presentation context's
// annotation dimension factory makes the new dimension from a definition of the old one, which then takes over the
// old one's settings, dimension line, extension lines, frame, tolerance, value, texts and text properties and is
// moved to the middle of the old dimension line. The old dimension is only read.
#pragma once
#include "KyrIAnnMigrate.h"

class KyrEAnnMigrate : public KyrIAnnMigrate {
    KyrDeclareClass;

public:
    HRESULT Migrate(KyrIAnnDimension_var& dimension) override;
    HRESULT Migrate(const KyrIAnn2DPresentationContext_var& context, const KyrMathPlane* plane,
                    KyrIAnnDimension_var& dimension) override;
    // Distances, lengths, radii and diameters only (E_INVALIDARG otherwise, nothing made); S_FALSE when the parents
    // cannot be read (nothing made) or a copy step fails (the new dimension stays as far as it was made). The
    // output is written once the new dimension is made, never before.
    HRESULT DoMigrate(const KyrIAnn2DPresentationContext_var& context, const KyrMathPlane* plane,
                      KyrIAnnDimension_var& dimension) override;
    HRESULT GetParentElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                              KyrBaseUnknown_var& third) override;
    HRESULT CopyDimensionSettings(const KyrIDrwDimDimension_var& dimension) override;
    HRESULT CopyDimensionLine(const KyrIAnnDimension_var& dimension) override;
    HRESULT CopyExtensionLines(const KyrIAnnDimension_var& dimension) override;
    HRESULT CopyValue(const KyrIAnnDimension_var& dimension) override;
    // The main value's six texts, then the dual value's; a dimension without a dual value has its dual texts
    // skipped.
    HRESULT CopyTexts(const KyrIDrwDimDimension_var& dimension) override;
    HRESULT CopyTolerance(const KyrIAnnDimension_var& dimension) override;
    HRESULT CopyFrame(const KyrIAnnDimension_var& dimension) override;
    // 0 to 8 become 0, 3, 4, 5, 2, 1, 10, 7, 6; anything else 255.
    int ConvertFrameType(int type) override;
};
