// An element annotations can point at in 3D: the geometry it stands for and where that geometry is placed.
#pragma once
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotableElt;

class KyrIAnnAnnotableElt : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the annotated geometry (cells of the geometric modeler).
    virtual HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) = 0;
    // The placement of that geometry in its product; S_OK when there is one.
    virtual HRESULT GetTransformation(KyrMathTransformation& transformation) = 0;
};
typedef KyrSmartPtr<KyrIAnnAnnotableElt> KyrIAnnAnnotableElt_var;
