// A drafting view as the 2D presentation context of the annotations shown in it: its kind, its scales and angle,
// whether it shows approximated geometry, its make-up's related object and coordinates, its type code and its
// sheet's scale, computed on demand from the view, its make-up, its 3D context, its sheet and what it tells of its
// geometry (KyrIAnnViewSpec). The extension keeps no data.
#pragma once
#include "KyrIAnn2DPresentationContext.h"

class KyrEView2DPresentationContext : public KyrIAnn2DPresentationContext {
    KyrDeclareClass;

public:
    // 3 outside any sheet (unless a 2D detail or of type code 14), 2 in an ordinary sheet, 4 in a 2D-layout sheet;
    // a 2D detail 6, or 7 in a 2D-layout sheet.
    HRESULT GetContextKind(int& kind) override;
    // The make-up's scale twice (S_OK); without make-up, the inverse of the 3D context's scale factor (S_FALSE when
    // it lies within the drawable scales, E_UNEXPECTED otherwise) or (1, 1) without 3D context.
    HRESULT GetScale(double& scale, double& second) override;
    // The angle of the view's axis.
    HRESULT GetAngle(double& angle) override;
    // 1 for a view generated in mode 2, sub-mode 0; S_OK whatever the view's geometry queries answered.
    HRESULT ShowsApproximatedGeometry(int& flag) override;
    // A view is no sheet: S_FALSE.
    HRESULT IsSheetContext() override;
    // The object the view's make-up relates it to; null without make-up. S_OK.
    HRESULT GetMakeUpRelatedObject(KyrBaseUnknown_var& object) override;
    // The coordinates the view's make-up gives; (0, 0) without make-up. S_OK.
    HRESULT GetMakeUpCoordinates(double& x, double& y) override;
    // A view lies on its plane: 0, S_OK.
    HRESULT IsIn3DSpace(int& flag) override;
    bool IsViewContext() override;
    // The view's type code; E_UNEXPECTED for a feature that is no view.
    HRESULT GetViewTypeCode(int& type) override;
    // The scale of the view's sheet, 1 outside any sheet; E_UNEXPECTED (and 1) for a feature that is no view.
    HRESULT GetSheetScale(double& scale) override;
};
