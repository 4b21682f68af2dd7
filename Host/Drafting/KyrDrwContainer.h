// The drawing container ("KyrDrwCont"): holds the features of a drawing and leads to the drawing's containers.
#pragma once
#include "KyrIDrwAccessContainer.h"
#include "KyrSpecContainer.h"

class KyrDrwContainer : public KyrSpecContainer, public KyrIDrwAccessContainer {
    KyrDeclareClass;

  public:
    explicit KyrDrwContainer(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetDrawingContainer(const KyrIID& iid, void** out) override;
    HRESULT GetAnnContainer(const KyrIID& iid, void** out) override;
    HRESULT GetLgcContainer(const KyrIID& iid, void** out) override;
    KyrIDrawing* GetDrawing() override;

    void SetDrawing(KyrBaseUnknown* drawing) { _drawing.Set(drawing); }

  private:
    KyrBaseUnknown_WR _drawing;
};
