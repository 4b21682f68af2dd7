// An annotation break: what is left of an annotation cut off from its definition, its legacy element placed
// in the view. Its type name, the annotation-component operations (its orientation in radians), then its own.
#pragma once
#include "KyrIDrwAnnotation.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIDrwAnnBroken;

class KyrIDrwAnnBroken : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrString GetAnnotationTypeName() = 0;
    KYR_DRW_ANNOTATION_OPERATIONS(virtual, KYR_PURE)
    // Links the break to a copy of its legacy element made in its own drawing.
    virtual HRESULT DuplicateLgcElement() = 0;
    // The kind of legacy element: 1 a dimension, 2 a text, 3 a dimension system.
    virtual HRESULT GetBrokenType(int& kind) = 0;
    virtual HRESULT GetVisualScale(double& scale) = 0;
    virtual HRESULT GetMirrorFlag(unsigned char& mirrored) = 0;
    // 1 when the break was made from an annotation component, 0 from a legacy element.
    virtual HRESULT GetContextFlag(int& context) = 0;
};
typedef KyrSmartPtr<KyrIDrwAnnBroken> KyrIDrwAnnBroken_var;
