// Whether a drafting object may be published into a catalogue: a text, table, label or callout symbol (by its
// very class) that is a member of a template set.
#include <initializer_list>

#include "KyrIAnnTemplateSet.h"
#include "KyrIDrwAnnotation.h"
#include "KyrInternalCheck.h"
#include "KyrMetaClass.h"
#include "KyrPreCondForPLMICatalogIntegration.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\AnnCatalogPreCondition");

int KyrPreCondForPLMICatalogIntegration(KyrBaseUnknown* object) {
    KyrBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    const KyrMetaClass* meta = impl ? impl->GetMetaObject() : nullptr;
    if (!meta) return 0;
    bool publishable = false;
    for (const char* name : {"DrwText", "DrwTable", "DrwAnnLabel", "AnnCalloutSymbol"})
        if (KyrMetaClass* named = KyrMetaClass::Find(name); named && named == meta) publishable = true;
    if (!publishable) return 0;
    KyrIDrwAnnotation_var annotation(object);
    if (!annotation) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return 0;
    }
    KyrBaseUnknown_var set;
    annotation->GetAnnotationSet(set);
    return set && KyrIAnnTemplateSet_var(set.get()) ? 1 : 0;
}
