// The drafting context of a view: its view type, the constraint or parameter a dimension generated in it was made
// from, the volatile representations its threads and generated dimensions are measured through, the
// transformation to a draw item's 3D instance, and lines drawn in it.
#pragma once
#include "KyrSmartPtr.h"

class KyrIDftGenDimInfo;
class KyrIDrawItem;
class KyrIDrwDimRepresentation;
class KyrMathTransformation;
class KyrVisPropertiesValues;

extern const KyrIID IID_KyrIAnnDraftingContext;

class KyrIAnnDraftingContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The view type of the context's view, preset to -333; E_FAIL when the view has none to give.
    virtual HRESULT GetViewType(int& type) = 0;
    // The constraint or parameter the generated dimension of that information was made from, for the annotation
    // version given; a negative status when there is none. E_NOTIMPL unless an implementation answers it.
    virtual HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, int version, KyrBaseUnknown_var& object);
    // The transformation the generated dimension of that information takes in the view; E_NOTIMPL unless an
    // implementation answers it.
    virtual HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, KyrMathTransformation& transformation);
    // A volatile dimension representation of an element of the view (a thread, a draw item, a generated
    // dimension), asked with an annotation version; a negative status, representation null, when the element
    // has none. E_NOTIMPL unless an implementation answers it.
    virtual HRESULT CreateVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version,
                                                KyrSmartPtr<KyrIDrwDimRepresentation>& representation);
    // A volatile dimension representation of a generated dimension of the view, in the view's presentation
    // context; as above.
    virtual HRESULT CreateVolatileGenDimRep(const KyrBaseUnknown_var& element,
                                            KyrSmartPtr<KyrIDrwDimRepresentation>& representation);
    // The transformation between the context's view and the 3D instance a draw item of it was generated from;
    // E_NOTIMPL unless an implementation answers it.
    virtual HRESULT GetRelativeTransformation(KyrIDrawItem* item, KyrMathTransformation& transformation);
    // A line drawn in the context's view between two points (x, y each) with the visual property values given.
    // E_NOTIMPL unless an implementation answers it.
    virtual HRESULT DrawLine(const double* first, const double* second, KyrVisPropertiesValues& values);
};
typedef KyrSmartPtr<KyrIAnnDraftingContext> KyrIAnnDraftingContext_var;
