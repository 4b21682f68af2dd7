/*
 * Creates annotation features from catalogue startups and places them in an annotation set. The
 * Create methods generated by the macro at the end hand their type name to Create, which builds
 * the startup name and leaves the work to CreateAnnotationFromCatalog. That method instantiates
 * the startup through the set's PLM component and then appends the result to the set's list. The
 * feature exists before it belongs to the set, so a failure between these two steps has to remove
 * it again.
 */
#include "KyrEAnnAssFactorySet.h"

#include <string>

#include "KyrIHvzExtend.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMComponentInterfacesServices.h"

KyrImplementClass(KyrEAnnAssFactorySet, CacheExtension, KyrBaseUnknown, AnnAssAnnotationSet);
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssFactorySet");

namespace {
// Aggregates the feature in the set's list "ListAnnotations" (aggregation "V_AgregatedFeat"): 0 when done.
int Aggregate(KyrISpecObject* feature, KyrISpecObject* set) {
    KyrISpecAttrAccess_var access(set);
    if (!access || !feature) return 1;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(access.get());
    // List positions count from 1, so size + 1 appends: with 4 annotations listed, the new one
    // goes to position 5.
    return SUCCEEDED(access->SetSpecObject(key, feature, access->GetListSize(key) + 1)) ? 0 : 1;
}
}  // namespace

KyrIAnnAssAnnotation_var KyrEAnnAssFactorySet::CreateAnnotationFromCatalog(const char* startupName) {
    KyrOsmSUHandler handler(startupName, "", "KyrAnnotationModeler.feat");
    if (!KyrCheckBool(handler.IsValid(), "")) return nullptr;
    KyrISpecObject_var startup;
    if (!KyrCheckBool(SUCCEEDED(handler.RetrieveSU(startup)), "")) return nullptr;
    if (!KyrCheckPointer(startup, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIPLMComponent_var component;
    if (!KyrCheckBool(SUCCEEDED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(GetImpl(), component)), ""))
        return nullptr;
    if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIHvzExtend_var extend(component.get());
    if (!KyrCheckPointer(extend, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrISpecObject_var made;
    // Success is judged by the handler filled in, not by the returned status.
    extend->InstantiateStartup(startup.get(), made);
    if (!KyrCheckPointer(made, "")) return nullptr;
    KyrISpecObject_var set(GetImpl());
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) {
        made->remove(0);
        return nullptr;
    }
    if (!KyrCheckBool(Aggregate(made.get(), set.get()) == 0, "")) {
        // Not left behind in the link object, outside any set.
        made->remove(0);
        return nullptr;
    }
    return KyrIAnnAssAnnotation_var(made.get());
}

// The output is emptied first, so a failed call never leaves an earlier annotation in it. The type
// must not be null, as it is appended to a std::string: "GDT" looks up the startup "AnnAssGDT".
HRESULT KyrEAnnAssFactorySet::Create(const char* type, KyrIAnnAssAnnotation_var& annotation) {
    annotation = nullptr;
    const std::string startup = std::string("AnnAss") + type;
    annotation = CreateAnnotationFromCatalog(startup.c_str());
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// The name is used both pasted and as a string, so 2DSymbol works although it is no identifier: it
// defines Create2DSymbol and passes "2DSymbol".
#define KYR_ANN_ASS_CREATE(Type) \
    HRESULT KyrEAnnAssFactorySet::Create##Type(KyrIAnnAssAnnotation_var& annotation) { return Create(#Type, annotation); }
KYR_ANN_ASS_CREATE(DatumTarget)
KYR_ANN_ASS_CREATE(DatumFeature)
KYR_ANN_ASS_CREATE(Roughness)
KYR_ANN_ASS_CREATE(GDT)
KYR_ANN_ASS_CREATE(CoordDimension)
KYR_ANN_ASS_CREATE(Dimension)
KYR_ANN_ASS_CREATE(Balloon)
KYR_ANN_ASS_CREATE(Text)
KYR_ANN_ASS_CREATE(Welding)
KYR_ANN_ASS_CREATE(Table)
KYR_ANN_ASS_CREATE(Arrow)
KYR_ANN_ASS_CREATE(2DSymbol)
KYR_ANN_ASS_CREATE(IndicatorEdge)
#undef KYR_ANN_ASS_CREATE
