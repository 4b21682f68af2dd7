// The drawing container ("KyrDrwCont"): holds the features of a drawing and leads to the drawing's containers.
#pragma once
#include "KyrIDftElementWithStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwFactory.h"
#include "KyrILinkableObject.h"
#include "KyrIPnxParmFactory.h"
#include "KyrSpecContainer.h"

class KyrGeoContainer;
class KyrGeoFactory;

class KyrDrwContainer : public KyrSpecContainer,
                        public KyrIDrwAccessContainer,
                        public KyrILinkableObject,
                        public KyrIDftElementWithStandard,
                        public KyrIPnxParmFactory,
                        public KyrIDrwFactory {
    KyrDeclareClass;

  public:
    explicit KyrDrwContainer(const char* name);
    ~KyrDrwContainer() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    // IID_KyrGeoFactory answers the drawing's geometry factory (made at the first request, no reference).
    HRESULT GetDrawingContainer(const KyrIID& iid, void** out) override;
    HRESULT GetAnnContainer(const KyrIID& iid, void** out) override;
    HRESULT GetLgcContainer(const KyrIID& iid, void** out) override;
    HRESULT GetLgcModelContainer(KyrvaEntity* entity, KyrBaseUnknown_var& container) override;
    KyrIDrawing* GetDrawing() override;
    // The drawing document the container is in.
    KyrBaseUnknown* GetDocument() override;
    // The drawing's standard feature as a drafting standard.
    HRESULT GetStandard(KyrIDftStandard** standard) override;
    // A boolean parameter made in the container.
    KyrISpecObject* CreateBoolean(const char* name, bool value) override;
    // A generated-dimension information (KyrDftGenDimInfoStandIn) made in the container, unless the session
    // refuses it (KyrDftGenDimInfoStandIn::Refuse); E_NOINTERFACE for another interface.
    HRESULT CreateDrwObject(const KyrIID& iid, KyrBaseUnknown_var& object) override;

    void SetDrawing(KyrBaseUnknown* drawing) { _drawing.Set(drawing); }

  private:
    KyrGeoFactory* GeometryFactory();
    KyrBaseUnknown_WR _drawing;
    KyrGeoContainer* _geometry = nullptr;
};
