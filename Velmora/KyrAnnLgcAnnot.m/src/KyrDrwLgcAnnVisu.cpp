/*
 * Builds the 2D representations of legacy roughness symbols, texts and ditto annotations, and
 * resolves picks on them. A build first finds the legacy text behind the annotation; without one
 * it returns an empty bag. Otherwise it creates the representation from the text's element number,
 * between BeginPRJSession and EndPRJSession on the entity that holds the text. Plain texts and
 * dittos share BuildLgcTextRep and differ in the matrix and parameter they pass.
 */
#include "KyrDrwLgcAnnVisu.h"

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRoughSymbolRep.h"
#include "KyrDrw2DTo3DMatrix.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrExtensionClass.h"
#include "KyrIActivateInternal.h"
#include "KyrIDrwRough.h"
#include "KyrILgcText.h"
#include "KyrLgcSession.h"
#include "KyrModifyVisProperties.h"
#include "KyrSysLog.h"
#include "KyrVisManager.h"
#include "KyrvaModel.h"

KyrImplementExtension(KyrDrwRoughnesVisu, DataExtension, KyrExtIVisu, "DrwRough");
KyrImplementExtension(KyrDrwTextVisu, DataExtension, KyrExtIVisu, "DrwSimpleText", "DrwGDT", "DrwTextBroken");
KyrImplementExtension(KyrDrwAnnDittoVisu, DataExtension, KyrDrwTextVisu, "DrwDatumTarget", "DrwDatumFeature",
                      "DrwCoordDimension");

namespace {
// The legacy text the annotation is drawn through, or null when there is nothing to draw: no legacy element, a
// deactivated annotation (asked of the given object), or an element that is no legacy text.
KyrILgcText_var DrawnText(KyrBaseUnknown* annotation, KyrBaseUnknown* asked) {
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(annotation), element);
    if (!element) return nullptr;
    KyrIActivateInternal_var activity(asked);
    // An object that does not answer KyrIActivateInternal counts as active and is drawn.
    if (activity && activity->IsDeactivated() != 0) return nullptr;
    return KyrILgcText_var(element.get());
}

KyrvaEntity* EntityOf(const KyrILgcText_var& text) {
    return GetKyrvaEntity(text->GetImpl(0));
}

HRESULT DecodeNext(const KyrPickPath& path, KyrPathElement& element) {
    KyrVisManager* manager = KyrVisManager::GetVisManager();
    // Without a manager the pick fails with E_FAIL, though the caller has already added its child
    // to the element.
    return manager ? manager->DecodeNextGraphicElement(path, element) : E_FAIL;
}
}  // namespace

KyrRep* KyrDrwRoughnesVisu::BuildRep() {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    KyrBaseUnknown* annotation = GetImpl();
    KyrILgcText_var text = DrawnText(annotation, annotation);
    if (!text) return bag;
    KyrvaEntity* entity = EntityOf(text);
    BeginPRJSession(entity);
    const int element = text->GetJele();
    const KyrModelIdentificator identificator(this);
    // The bag served only as the empty answer; from here a real representation is returned, so the
    // bag must go or it would be left over.
    bag->Destroy();
    KyrIDrwRough_var rough(annotation);
    // Every roughness symbol answers its wrapper; the session is closed before the fatal check all the same.
    if (!rough) {
        EndPRJSession(entity);
        KyrFatalError("NULL_var!=Rough", __FILE__, __LINE__);
    }
    const int type = rough->GetRoughType();
    const int contact = rough->GetRoughContact();
    KyrRep* rep =
        Kyr2DRoughSymbolRep::CreateRep(identificator, element, type, contact, Kyr2DAnnotationRep::Drawing, nullptr);
    // The session ends only after CreateRep, which reads the element; a new return between begin
    // and end must close it too.
    EndPRJSession(entity);
    return rep;
}

int KyrDrwRoughnesVisu::ModifyRep(KyrNotification* notification) {
    // The base result is dropped: the caller gets 0 whatever the base answers.
    KyrExtIVisu::ModifyRep(notification);
    return 0;
}

HRESULT KyrDrwRoughnesVisu::DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) {
    element.AddChildElement(this, 0);
    return DecodeNext(path, element);
}

// The visu object is asked for deactivation and identifies the representation, while the
// annotation supplies the text and the matrix. Both callers here pass the same object for the two.
KyrRep* KyrDrwTextVisu::BuildLgcTextRep(KyrBaseUnknown* visu, KyrBaseUnknown* annotation, const Kyr3x3Matrix* ditto,
                                        int dittoParameter) {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    KyrILgcText_var text = DrawnText(annotation, visu);
    if (!text) return bag;
    bag->Destroy();
    const int element = text->GetJele();
    KyrvaEntity* entity = EntityOf(text);
    BeginPRJSession(entity);
    // Held in a local so that it is still alive while CreateRep uses the matrix taken from it.
    const KyrDrw2DTo3DMatrix matrix{KyrBaseUnknown_var(annotation)};
    const KyrModelIdentificator identificator(visu);
    KyrRep* rep = Kyr2DAnnotationRep::CreateRep(identificator, element, Kyr2DAnnotationRep::Drawing,
                                                matrix.Get2DTo3DMatrix(), 1, ditto, dittoParameter);
    EndPRJSession(entity);
    return rep;
}

KyrRep* KyrDrwTextVisu::BuildRep() {
    // A null matrix with parameter -1 stands for a text drawn outside a ditto.
    return BuildLgcTextRep(this, this, nullptr, -1);
}

int KyrDrwTextVisu::ModifyRep(KyrNotification* notification) {
    // A change of visual properties is answered with 0 without reaching the base. A null
    // notification fails the first test and goes on to the base.
    if (notification && notification->GetMetaObject()->IsAKindOf(KyrModifyVisProperties::MetaObject())) return 0;
    return KyrExtIVisu::ModifyRep(notification);
}

HRESULT KyrDrwTextVisu::DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) {
    // The path gets the implementation object here, whereas the roughness symbol adds its
    // extension itself; the child is added before the manager decodes the next element.
    element.AddChildElement(GetImpl(0), 0);
    return DecodeNext(path, element);
}

KyrRep* KyrDrwAnnDittoVisu::BuildDittoRep(KyrBaseUnknown*, const Kyr3x3Matrix* matrix, int parameter) {
    // Same path as a plain text, now with the ditto's placement; the object passed first is
    // ignored.
    return BuildLgcTextRep(this, this, matrix, parameter);
}

KyrRep* KyrDrwAnnDittoVisu::GetDittoRep(KyrBaseUnknown*) {
    return nullptr;
}

int KyrDrwAnnDittoVisu::UpdateMemberRep(KyrBaseUnknown*, KyrRep*, const Kyr3x3Matrix*, KyrNotification*, int) {
    return 0;
}
