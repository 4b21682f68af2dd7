/*
 * Collects the offered annotations that pass Accepts and hands them back in order through a cursor
 * that only moves forward.
 */
#include "KyrAnnAnnotationFilter.h"

#include <string>

#include "KyrDictionary.h"

void KyrAnnAnnotationFilter::Filter(KyrBaseUnknown* annotation) {
    // Counted before the test, so null and rejected annotations count as offered too.
    ++_offered;
    if (annotation && Accepts(annotation)) _kept.emplace_back(annotation);
}

KyrBaseUnknown_var KyrAnnAnnotationFilter::Next() {
    return HasNext() ? _kept[_next++] : nullptr;
}

bool KyrAnnAnnotationIsALabelFilter::IsALabel(KyrBaseUnknown* annotation) {
    KyrBaseUnknown* impl = annotation ? annotation->GetImpl() : nullptr;
    const char* lateType = impl ? impl->GetLateType() : nullptr;
    if (!lateType) return false;
    // Walking the whole chain lets a type derived from a label type pass as well.
    for (const std::string& type : KyrDictionary::GetLateTypeChain(lateType))
        if (type == "DrwAnnLabel" || type == "AnnCalloutSymbol") return true;
    return false;
}
