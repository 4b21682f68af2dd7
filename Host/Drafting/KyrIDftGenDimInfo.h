// The information a view generated from 3D keeps on a dimension generated in it: the elements it was generated
// from, the drafting links to them and two stored objects.
#pragma once
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"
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
};
typedef KyrSmartPtr<KyrIDftGenDimInfo> KyrIDftGenDimInfo_var;
