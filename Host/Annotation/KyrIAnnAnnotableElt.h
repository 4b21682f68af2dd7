// An element annotations can be placed on (a drafting connector, a 3D element): the geometry it stands for and
// where that geometry is placed. An element that tells neither answers E_NOTIMPL.
#pragma once
#include "KyrBody.h"
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotableElt;

// What an element tells of the side an annotation refers to: 0, 1 or 2.
struct KyrAnnAnnotableSide {
    int side = 0;
};

class KyrIAnnAnnotableElt : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the annotated geometry (cells of the geometric modeler).
    virtual HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries);
    // The placement of that geometry in its product; S_OK when there is one.
    virtual HRESULT GetTransformation(KyrMathTransformation& transformation);
    // The side an annotation of the element refers to, written into the record.
    virtual HRESULT GetAnnotatedSide(KyrAnnAnnotableSide& side);
    // The body the element's geometry lies in.
    virtual HRESULT GetAnnotatedBody(KyrBody_var& body);
};
typedef KyrSmartPtr<KyrIAnnAnnotableElt> KyrIAnnAnnotableElt_var;
