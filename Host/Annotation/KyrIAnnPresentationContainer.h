// A container of presented annotations (a drawing, a sheet, a view), walked by the annotation modeler with its
// presentation visitor.
#pragma once
#include "KyrSmartPtr.h"

// The host's visitor of presentation containers; the operations in slot order.
class KyrAnnPresentationVisitor {
public:
    virtual ~KyrAnnPresentationVisitor() = default;
    virtual void EnterContainer(KyrBaseUnknown* container) = 0;
    virtual void VisitAnnotation(KyrBaseUnknown* annotation) = 0;
    virtual void LeaveContainer(KyrBaseUnknown* container) = 0;
};

extern const KyrIID IID_KyrIAnnPresentationContainer;

class KyrIAnnPresentationContainer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Visit(KyrAnnPresentationVisitor* visitor) = 0;
};
typedef KyrSmartPtr<KyrIAnnPresentationContainer> KyrIAnnPresentationContainer_var;
