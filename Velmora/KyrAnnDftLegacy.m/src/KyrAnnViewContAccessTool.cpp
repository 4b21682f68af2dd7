#include "KyrAnnViewContAccessTool.h"

#include <cstring>

#include "KyrAnnModelToolbox.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrAnnViewContAccessTool");

namespace {
// A container of that kind: by the class of its implementation, or by the container type it declares.
bool IsContainerOfKind(KyrIContainer* container, const char* kind) {
    KyrBaseUnknown* impl = container->GetImpl(0);
    if (impl && impl->IsAKindOf(kind)) return true;
    const char* type = container->GetContainerType();
    return type && std::strcmp(type, kind) == 0;
}
}  // namespace

KyrIDrawing* KyrAnnViewContAccessTool::FindDrawing(KyrBaseUnknown* object) {
    KyrISpecObject_var current(object);
    if (!KyrCheckPointer(current.get(), "")) return nullptr;
    // The object itself first, then its fathers.
    while (current) {
        if (KyrIDrawing_var drawing{current.get()}) return drawing.Detach();
        current = KyrAdopt(current->GetFather());
    }
    return nullptr;
}

KyrIContainer_var KyrAnnViewContAccessTool::GetDrwCont(KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return nullptr;
    if (KyrISpecObject_var feature{object}) return KyrIContainer_var(KyrAdopt(feature->GetFeatContainer()).get());
    KyrIContainer_var container(object);
    if (!container) return nullptr;
    if (IsContainerOfKind(container, "KyrDrwCont") || IsContainerOfKind(container, "KyrTlvCont")) return container;
    KyrIDrawing_var drawing = KyrAdopt(FindDrawing(object));
    if (KyrISpecObject_var drawingFeature{drawing.get()})
        return KyrIContainer_var(KyrAdopt(drawingFeature->GetFeatContainer()).get());
    return container;
}

KyrUnicodeString KyrAnnViewContAccessTool::GetDrwStandardName(KyrBaseUnknown* object) {
    KyrUnicodeString name;
    if (!KyrCheckPointer(object, "")) return name;
    KyrIDrwStandard_var standard;
    if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::GetStandard(object, standard)), "")) return name;
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return name;
    KyrCheckBool(SUCCEEDED(standard->GetName(name)), "");
    return name;
}
