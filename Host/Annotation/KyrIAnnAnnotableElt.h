// An element annotations can be placed on (a drafting connector, a 3D element): the geometry it stands for and
// where that geometry is placed. An element that tells neither answers E_NOTIMPL.
#pragma once
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotableElt;

class KyrIAnnAnnotableElt : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the annotated geometry (cells of the geometric modeler).
    virtual HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries);
    // The placement of that geometry in its product; S_OK when there is one.
    virtual HRESULT GetTransformation(KyrMathTransformation& transformation);
};
typedef KyrSmartPtr<KyrIAnnAnnotableElt> KyrIAnnAnnotableElt_var;
