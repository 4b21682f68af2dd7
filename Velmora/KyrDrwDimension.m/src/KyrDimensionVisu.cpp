#include "KyrDimensionVisu.h"

#include "Kyr2DAnnotationRep.h"
#include "KyrCleaner.h"
#include "KyrDrw2DTo3DMatrix.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnndDecodeLeaf.h"
#include "KyrDrwColorStatusClass.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimValueEarlyExt.h"
#include "KyrDrwDimensionNotification.h"
#include "KyrError.h"
#include "KyrExactCast.h"
#include "KyrFrmLayout.h"
#include "KyrIActivateInternal.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrLgcSession.h"
#include "KyrVisManager.h"
#include "KyrvaModel.h"

KyrImplementClass(KyrDimensionVisu, DataExtension, KyrExtIVisu, DrwDimension);

namespace {
// Tells the current layout's subscribers that the dimension has a new representation; nothing without a current
// layout that has a callback manager.
void NotifyNewRep(KyrBaseUnknown* dimension, KyrRep* rep) {
    KyrFrmLayout* layout = KyrFrmLayout::GetCurrentLayout();
    KyrCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
    if (!manager) return;
    auto* notification = new KyrDrwDimensionNotification(dimension, rep);
    // The host deletes the notification at the end of the transaction; the dispatch holds it meanwhile.
    KyrCleaner::DeleteOnTransactionEnd(notification);
    manager->DispatchCallbacks(notification, nullptr);
}
}  // namespace

KyrDimensionVisu::KyrDimensionVisu() : KyrExtIVisu(IID_KyrI2DGeoVisu) {}

KyrRep* KyrDimensionVisu::BuildRep() {
    return BuildRep(nullptr, -1);
}

KyrRep* KyrDimensionVisu::BuildDittoRep(KyrBaseUnknown*, const Kyr3x3Matrix* matrix, int parameter) {
    return BuildRep(matrix, parameter);
}

KyrRep* KyrDimensionVisu::BuildRep(const Kyr3x3Matrix* ditto, int dittoParameter) {
    KyrBaseUnknown* object = GetImpl();
    if (!object) return nullptr;
    KyrIDrwDimDimension_var dimension(object);
    KyrISpecObject_var feature(object);
    if (dimension) {
        KyrIActivateInternal_var activity(object);
        if (activity && activity->IsDeactivated()) return Kyr2DRep::CreateRep();
    }
    if (!dimension || !feature) return nullptr;

    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(object), linked);
    KyrILgcDimension_var element(linked.get());
    const int number = element ? element->GetJele() : 0;
    if (number <= 0) return Kyr2DRep::CreateRep();

    KyrModelIdentificator identificator(object);
    // The drawing asks the value's components many times (texts, dress-ups, blanking, colours): as in a build, the
    // same ones are handed out for the whole drawing, starting from the main component the dimension keeps.
    KyrIDrwDimValue_var value = dimension->GetValue();
    auto* kept = KyrExactCast<KyrDrwDimDimension>(dimension.get());
    KyrDrwDimValueEarlyExt::KeepComponents keepComponents(KyrExactCast<KyrDrwDimValueEarlyExt>(value.get()),
                                                          kept ? &kept->BuildMainComponent() : nullptr);
    KyrvaEntity* entity = GetKyrvaEntity(element.get());
    BeginPRJSession(entity);
    Kyr2DAnnotationRep* rep = nullptr;
    // The representation guards its own drawing and answers null when a host error ends it. What comes before the
    // drawing is guarded here, so that the session closes all the same and nothing is drawn: the view's matrix and
    // the representation's set-up (its line thicknesses, read from the drawing's standard).
    KyrGuarded([&] {
        KyrDrw2DTo3DMatrix viewToModel{KyrBaseUnknown_var(object)};
        // The 1 closes the legacy visualisation after the build.
        rep = Kyr2DAnnotationRep::CreateRep(identificator, number, Kyr2DAnnotationRep::Drawing,
                                            viewToModel.Get2DTo3DMatrix(), 1, ditto, dittoParameter);
    });
    EndPRJSession(entity);
    if (rep) NotifyNewRep(object, rep);
    return rep;
}

int KyrDimensionVisu::ModifyRep(KyrNotification* notification) {
    const KyrMetaClass* meta = notification ? notification->GetMetaObject() : nullptr;
    if (meta && meta->IsAKindOf(KyrDrwColorStatusNotificationClass())) {
        if (auto* rep = dynamic_cast<Kyr2DAnnotationRep*>(GetRep())) rep->ApplyColorStatus();
        return 1;
    }
    KyrExtIVisu::ModifyRep(notification);
    return 0;
}

HRESULT KyrDimensionVisu::DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) {
    return DecodeGraphicElement(path, element);
}

HRESULT KyrDimensionVisu::DecodeGraphicElement(const KyrPickPath& path, KyrPathElement& element) {
    element.AddChildElement(GetImpl(), 0);
    if (GetRep()) {
        // The picked sub-element is the primitive's identifier.
        auto* leaf = new KyrDrwAnndDecodeLeaf(path.GetCurrentSubElement());
        element.AddChildElement(leaf, 0);
        leaf->Release();
    }
    KyrVisManager* manager = KyrVisManager::GetVisManager();
    if (!manager) return E_FAIL;
    return manager->DecodeNextGraphicElement(path, element);
}
