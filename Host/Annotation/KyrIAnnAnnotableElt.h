// An element annotations can be placed on (a drafting connector, a 3D element): the geometry it stands for and
// where that geometry is placed. An element that tells neither answers E_NOTIMPL.
#pragma once
#include "KyrBody.h"
#include "KyrIDftLinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotableElt;

// What an element tells of the side an annotation refers to: 0, 1 or 2.
struct KyrAnnAnnotableSide {
    int side = 0;
};

// The operations in slot order. Each answers E_NOTIMPL by default, its object outputs null.
class KyrIAnnAnnotableElt : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the annotated geometry (cells of the geometric modeler).
    virtual HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries);
    // The object the annotated geometry is reached through.
    virtual HRESULT GetAnnotatedObject(KyrBaseUnknown_var& object);
    // The side an annotation of the element refers to, written into the record.
    virtual HRESULT GetAnnotatedSide(KyrAnnAnnotableSide& side);
    // The placement of that geometry in its product; S_OK when there is one.
    virtual HRESULT GetTransformation(KyrMathTransformation& transformation);
    // The feature the annotated geometry belongs to and the integer the host keeps with it (left by default).
    virtual HRESULT GetAnnotatedFeature(KyrISpecObject_var& feature, int& value);
    // The body the element's geometry lies in.
    virtual HRESULT GetAnnotatedBody(KyrBody_var& body);
    // The drafting object the element is linked through.
    virtual HRESULT GetAnnotatedLinkableObject(KyrIDftLinkableObject_var& object);
    // Further data the host keeps for the element.
    virtual HRESULT GetAnnotatedData(KyrBaseUnknown_var& data);
};
typedef KyrSmartPtr<KyrIAnnAnnotableElt> KyrIAnnAnnotableElt_var;
