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
#include "KyrSysLog.h"
#include "KyrvaModel.h"

KyrImplementExtension(KyrDrwRoughnesVisu, DataExtension, KyrBaseUnknown, "DrwRough");
KyrImplementExtension(KyrDrwTextVisu, DataExtension, KyrBaseUnknown, "DrwSimpleText", "DrwGDT", "DrwTextBroken");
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
    if (activity && activity->IsDeactivated() != 0) return nullptr;
    return KyrILgcText_var(element.get());
}

KyrvaEntity* EntityOf(const KyrILgcText_var& text) {
    return GetKyrvaEntity(text->GetImpl(0));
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
    bag->Destroy();
    KyrIDrwRough_var rough(annotation);
    if (!rough) KyrFatalError("NULL_var!=Rough", __FILE__, __LINE__);
    const int type = rough->GetRoughType();
    const int contact = rough->GetRoughContact();
    KyrRep* rep =
        Kyr2DRoughSymbolRep::CreateRep(identificator, element, type, contact, Kyr2DAnnotationRep::Drawing, nullptr);
    EndPRJSession(entity);
    return rep;
}

KyrRep* KyrDrwTextVisu::BuildLgcTextRep(KyrBaseUnknown* visu, KyrBaseUnknown* annotation, Kyr3x3Matrix*, int) {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    KyrILgcText_var text = DrawnText(annotation, visu);
    if (!text) return bag;
    bag->Destroy();
    const int element = text->GetJele();
    KyrvaEntity* entity = EntityOf(text);
    BeginPRJSession(entity);
    const KyrDrw2DTo3DMatrix matrix{KyrBaseUnknown_var(annotation)};
    const KyrModelIdentificator identificator(visu);
    // The bare representation: the element's own primitives come with the representation's element form.
    KyrRep* rep = new Kyr2DAnnotationRep(identificator, element, Kyr2DAnnotationRep::Drawing);
    EndPRJSession(entity);
    return rep;
}

KyrRep* KyrDrwTextVisu::BuildRep() {
    return BuildLgcTextRep(this, this, nullptr, -1);
}
