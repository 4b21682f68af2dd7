// A draw item of a generated view: a piece of generated geometry and the linkable object it comes from.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrIDftLinkableObject.h"
#include "KyrLists.h"
#include "KyrMathTransformation.h"
#include "KyrString.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrPCurve;

extern const KyrIID IID_KyrIDrawItem;

class KyrIDrawItem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) = 0;
    // Whether the item was drawn in the view rather than generated from 3D geometry. By default 0.
    virtual int IsDrawn();
    // The linkable object, the flag telling the host how to reach it. By default E_NOTIMPL, nothing written.
    virtual HRESULT GetLinkableObjectWithFlag(KyrIDftLinkableObject_var& linkable, unsigned char flag);
    // The 3D elements the item was generated from (emptied first; a fillet's faces ...). By default E_NOTIMPL.
    virtual HRESULT GetElements(KyrListValKyrBaseUnknown_var& elements);
    // The topology cells of the 3D result the item was generated from (emptied first), the body they belong
    // to, and the item's target in the 3D (an object descriptor). By default E_NOTIMPL, nothing written.
    virtual HRESULT GetGeneratedCells(KyrListValKyrBaseUnknown_var& cells);
    virtual HRESULT GetGeneratedBody(KyrBaseUnknown_var& body);
    virtual HRESULT GetTarget(PLMIOmbVirtualObjectDescriptor_var& target);
    // The letter of the item's kind ('s' for a silhouette, ...); 0 by default.
    virtual char GetItemKind();
    // The product instance the item was generated in, and the 3D element it was generated from; null by default.
    virtual KyrBaseUnknown_var GetProduct();
    virtual KyrBaseUnknown_var GetGeneratingElement();
    // The item's geometry in the view; E_NOTIMPL by default, the geometry untouched.
    virtual HRESULT GetAnn2DGeometry(KyrAnn2DGeometry& geometry);
    // The item's 2D curve, a p-curve on the plane of the view's geometry (no reference added); null by default.
    virtual KyrPCurve* GetCurve();
    // The section element the item was cut from; S_OK, null by default.
    virtual HRESULT GetSectionElement(KyrBaseUnknown_var& element);
    // New lists (the caller deletes them) of the cells and of the edges the item was generated from; the flags
    // select nothing here. Null by default.
    virtual KyrListValKyrBaseUnknown_var* GetGeneratingCells(unsigned char flagA, unsigned char flagB);
    virtual KyrListValKyrBaseUnknown_var* GetGeneratingEdges(unsigned char flagA, unsigned char flagB);
    // The feature the item was generated from, with the context it was generated in (an element, a key and a
    // transformation). By default E_NOTIMPL, nothing written.
    // The object the item's geometry was unfolded from (the option tells the host how far to look); null, E_FAIL,
    // by default.
    virtual HRESULT GetUnfoldSource(int option, KyrBaseUnknown_var& source);
    virtual HRESULT GetFeatureWithContext(KyrBaseUnknown_var& feature, KyrBaseUnknown_var& contextElement,
                                          KyrString& contextKey, KyrMathTransformation& transformation);
    // The path of product instances leading to the 3D element the item was generated from. By default E_NOTIMPL,
    // null.
    virtual HRESULT Get3DInstancePath(KyrBaseUnknown_var& path);
};
typedef KyrSmartPtr<KyrIDrawItem> KyrIDrawItem_var;
typedef KyrListVal<KyrIDrawItem_var> KyrListValKyrIDrawItem_var;
