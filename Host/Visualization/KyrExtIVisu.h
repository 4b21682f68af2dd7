// The host's base of visualisation extensions. It answers KyrI2DGeoVisu, keeps the representation it built for
// the host's visualisation (GiveRep builds it once and keeps it), and leaves three virtual operations, in slot
// order, to derived extensions: BuildRep, ModifyRep and DecodeGraphic. The base's own answers: no
// representation, a notification taken as not handled (0, counted), a pick decoded by appending the extended
// object to the path element and answering E_FAIL.
#pragma once
#include "KyrI2DGeoVisu.h"
#include "KyrMetaClass.h"
#include "KyrNotification.h"
#include "KyrPathElement.h"
#include "KyrPickPath.h"

class KyrExtIVisu : public KyrI2DGeoVisu {
    KyrDeclareClass;

  public:
    // The interface the extension is made for (IID_KyrI2DGeoVisu for a 2D visualisation).
    explicit KyrExtIVisu(const KyrIID& iid = IID_KyrI2DGeoVisu);
    ~KyrExtIVisu() override;
    KyrExtIVisu(const KyrExtIVisu&) = delete;
    KyrExtIVisu& operator=(const KyrExtIVisu&) = delete;

    // A new representation of the extended object, owned by the caller; null here.
    KyrRep* BuildRep() override;
    // Reacts to a notification on the extended object: 1 when the representation was updated; 0 here.
    virtual int ModifyRep(KyrNotification* notification);
    // Decodes a pick on the representation into the path element.
    virtual HRESULT DecodeGraphic(const KyrPickPath& path, KyrPathElement& element);

    // The representation kept for the host, built by BuildRep when none is kept yet; no reference added.
    KyrRep* GiveRep();
    // The representation kept, null when none; no reference added.
    KyrRep* GetRep() const { return _rep; }
    // Drops the representation kept.
    void UnreferenceRep();
    // Keeps a representation (taking over the caller's reference), dropping the one kept before.
    void SetRep(KyrRep* rep);
    const KyrIID& GetVisuIID() const { return _iid; }
    // How many notifications reached the base's ModifyRep.
    int BaseModifyCount() const { return _baseModifies; }

  private:
    const KyrIID& _iid;
    KyrRep* _rep = nullptr;
    int _baseModifies = 0;
};
