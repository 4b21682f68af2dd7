// Rebuilding a drafting dimension as an annotation dimension of the annotation modeler, on the same geometry. The
// operations keep the interface's slot order; each answers a status except the frame-type conversion.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimension.h"
#include "KyrIDrwDimDimension.h"
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnMigrate;

class KyrIAnnMigrate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1, 2. The migration, in the dimension's own presentation context or in the one given, on the support plane
    // given (null: none); the new dimension into the output.
    virtual HRESULT Migrate(KyrIAnnDimension_var& dimension) = 0;
    virtual HRESULT Migrate(const KyrIAnn2DPresentationContext_var& context, const KyrMathPlane* plane,
                            KyrIAnnDimension_var& dimension) = 0;
    // 3. What both forms run.
    virtual HRESULT DoMigrate(const KyrIAnn2DPresentationContext_var& context, const KyrMathPlane* plane,
                              KyrIAnnDimension_var& dimension) = 0;
    // 4. The dimensioned elements.
    virtual HRESULT GetParentElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                                      KyrBaseUnknown_var& third) = 0;
    // 5 to 11. What goes over to the new dimension.
    virtual HRESULT CopyDimensionSettings(const KyrIDrwDimDimension_var& dimension) = 0;
    virtual HRESULT CopyDimensionLine(const KyrIAnnDimension_var& dimension) = 0;
    virtual HRESULT CopyExtensionLines(const KyrIAnnDimension_var& dimension) = 0;
    virtual HRESULT CopyValue(const KyrIAnnDimension_var& dimension) = 0;
    virtual HRESULT CopyTexts(const KyrIDrwDimDimension_var& dimension) = 0;
    virtual HRESULT CopyTolerance(const KyrIAnnDimension_var& dimension) = 0;
    virtual HRESULT CopyFrame(const KyrIAnnDimension_var& dimension) = 0;
    // 12. The frame type of an annotation dimension for that of a drafting dimension's value.
    virtual int ConvertFrameType(int type) = 0;
};
typedef KyrSmartPtr<KyrIAnnMigrate> KyrIAnnMigrate_var;
