// The information a view generated from 3D keeps on a dimension generated in it: the elements it was generated
// from, the drafting links to them and two stored objects.
#pragma once
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"
#include "KyrUnicodeString.h"

class KyrISpecObject;

class KyrMathTransformation;

extern const KyrIID IID_KyrIDftGenDimInfo;

class KyrIDftGenDimInfo : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SetGeneratingLinks(KyrBaseUnknown* firstLink, int flag, KyrBaseUnknown* secondLink) = 0;
    // The generating elements; a null second output skips the second element.
    virtual HRESULT GetGeneratingElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var* second) = 0;
    // The context the drafting links are built in; null when there is none.
    virtual HRESULT GetLinkContext(KyrBaseUnknown_var& context) = 0;
    virtual HRESULT SetFirstStoredObject(KyrBaseUnknown* object) = 0;
    virtual HRESULT GetFirstStoredObject(KyrBaseUnknown_var& object) = 0;
    virtual HRESULT SetSecondStoredObject(KyrBaseUnknown* object) = 0;
    virtual HRESULT GetSecondStoredObject(KyrBaseUnknown_var& object) = 0;
    // The links of a generated dimension (the second may be null) with the object handed on by its creator.
    virtual HRESULT SetGeneratedLinks(KyrBaseUnknown* /*firstLink*/, KyrISpecObject* /*object*/,
                                      KyrBaseUnknown* /*secondLink*/) {
        return E_NOTIMPL;
    }
    // The constraint or parameter the generated dimension stands for; a failure refuses it.
    virtual HRESULT SetGeneratedSource(KyrBaseUnknown* /*source*/) { return E_NOTIMPL; }
    virtual HRESULT SetGeneratedIdentifier(const KyrUnicodeString& /*identifier*/) { return E_NOTIMPL; }
    // The transformation of the view, a new one the caller frees, or null.
    virtual HRESULT GetViewTransformation(KyrMathTransformation*& transformation) {
        transformation = nullptr;
        return E_NOTIMPL;
    }
    // What the generated dimension is in the view it is shown in: the constraint or parameter it was made from,
    // or its transformation in that view.
    virtual HRESULT ComputeWithView(KyrBaseUnknown* view, KyrBaseUnknown_var& object) = 0;
    virtual HRESULT ComputeWithView(KyrBaseUnknown* view, KyrMathTransformation& transformation) = 0;
    // The generated-dimension description of the dimension (a 3D dimension representation of the constraint
    // modeler); a failure when it has none.
    virtual HRESULT GetGenDimDescription(KyrBaseUnknown_var& description) {
        description = nullptr;
        return E_NOTIMPL;
    }
    // The feature the dimension was generated on and a second object handed on with it.
    virtual HRESULT GetFeatureAndObject(KyrBaseUnknown_var& feature, KyrBaseUnknown_var& object) {
        feature = object = nullptr;
        return E_NOTIMPL;
    }
    // A new transformation of the dimension for the view, which the caller frees.
    virtual HRESULT GetTransformationForView(KyrBaseUnknown* /*view*/, KyrMathTransformation*& transformation) {
        transformation = nullptr;
        return E_NOTIMPL;
    }
    // The text of the generated value.
    virtual HRESULT GetValueText(KyrUnicodeString& /*text*/) { return E_NOTIMPL; }
    // The boundary access of the face the dimension was generated on; a failure, null, with none.
    virtual HRESULT GetBoundaryAccess(KyrBaseUnknown_var& access) {
        access = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT SetBoundaryAccess(KyrBaseUnknown* /*access*/) { return E_NOTIMPL; }
    // The context the dimension's feature was generated in: an element, a key and a transformation (copied; null:
    // none).
    virtual HRESULT SetGenerationContext(KyrBaseUnknown* /*element*/, const KyrString& /*key*/,
                                         const KyrMathTransformation* /*transformation*/) {
        return E_NOTIMPL;
    }
    // The identifier of the generated dimension; a failure, the text untouched, when it has none.
    virtual HRESULT GetGeneratedIdentifier(KyrUnicodeString& /*identifier*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDftGenDimInfo> KyrIDftGenDimInfo_var;
