// Access from a feature's container to the containers of its drawing.
#pragma once
#include "KyrIDrawing.h"

class KyrvaEntity;

extern const KyrIID IID_KyrIDrwAccessContainer;

class KyrIDrwAccessContainer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The drawing's container, queried for the interface (caller's reference). E_NOINTERFACE when it does not
    // answer it, E_INVALIDARG for a null output.
    virtual HRESULT GetDrawingContainer(const KyrIID& iid, void** out) = 0;
    // The container of the drawing's annotations (the drawing container).
    virtual HRESULT GetAnnContainer(const KyrIID& iid, void** out) = 0;
    // The drawing's legacy annotation container ("LgcAnndCont").
    virtual HRESULT GetLgcContainer(const KyrIID& iid, void** out) = 0;
    // The container that holds the legacy model of the entity (its legacy annotation container): S_OK, or
    // E_INVALIDARG and null for a null entity.
    virtual HRESULT GetLgcModelContainer(KyrvaEntity* entity, KyrBaseUnknown_var& container) = 0;
    // The drawing; caller's reference, null when none.
    virtual KyrIDrawing* GetDrawing() = 0;
};
typedef KyrSmartPtr<KyrIDrwAccessContainer> KyrIDrwAccessContainer_var;
