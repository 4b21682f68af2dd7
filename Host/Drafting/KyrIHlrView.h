// The hidden-line-removal view of a view generated from 3D: its related object, the generative object it was
// computed by, its flag and the box of the items it generated; and its draw items by the 3D element they trace.
#pragma once
#include "KyrIDrawItem.h"
#include "KyrMathBox2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHlrView;

class KyrIHlrView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetRelatedObject(KyrBaseUnknown_var& object) = 0;
    virtual HRESULT GetGenerativeObject(KyrBaseUnknown_var& object) = 0;
    virtual bool GetFlag() = 0;
    // The box of the generated items; S_FALSE, box untouched, when there are none.
    virtual HRESULT GetItemsBox(KyrMathBox2D& box) = 0;
    // Makes the result ready for the queries below (the option selects nothing here).
    virtual HRESULT PrepareQuery(int option) = 0;
    // The draw items of an edge or a face within a product instance (null: any), appended.
    virtual HRESULT GetItemsOfEdge(KyrBaseUnknown* edge, KyrBaseUnknown* product,
                                   KyrListValKyrIDrawItem_var& items) = 0;
    virtual HRESULT GetItemsOfFace(KyrBaseUnknown* face, KyrBaseUnknown* product,
                                   KyrListValKyrIDrawItem_var& items) = 0;
    // The draw items of a connector, replacing the list.
    virtual HRESULT GetItemsOfConnector(KyrBaseUnknown* connector, KyrListValKyrIDrawItem_var& items) = 0;
    // The draw items of a product instance, appended.
    virtual HRESULT GetItemsOfProduct(KyrBaseUnknown* product, KyrListValKyrIDrawItem_var& items) = 0;
    // All draw items of the view, in order, replacing the list.
    virtual HRESULT GetGeneratedItems(KyrListValKyrIDrawItem_var& items) = 0;
    // The draw items generated from the geometry (cells) seen in the link context, appended; E_NOTIMPL by default.
    virtual HRESULT GetGeneratedItems(const KyrListValKyrBaseUnknown_var& geometry, KyrBaseUnknown* linkContext,
                                      KyrListValKyrIDrawItem_var& items);
};
typedef KyrSmartPtr<KyrIHlrView> KyrIHlrView_var;
