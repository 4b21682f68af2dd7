/*
 * Empties, rebuilds and copies the annotation standard that is stored as elements of a legacy
 * model. ResetAnnotationStandard does the core work: it collects the standard's elements, deletes
 * them and, on request, rebuilds the standard and resets its font mapping table.
 * CopyAnnotationStandard reads the source's data blocks first, then uses that reset to clear the
 * target before writing to it. ResetLgcAnnotationStandard starts from a drawing object and goes
 * through the drawing container and the legacy container to reach the standard it resets.
 */
#include "KyrAnnotationStandardToolbox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KyrDrwMappingTable.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwMappingTable.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrvaModel.h"

KyrCheckSource("KyrAnnLgcContainer.m/src/KyrAnnotationStandardToolbox.cpp");

namespace {
// Every element recesc walks to under the number with that type (and, when given, that lectyp sub-type).
void Collect(int number, int type, int subType, std::vector<int>& elements) {
    int previous = 0, found = 0;
    // Feeding the last element back as previous is what moves the walk on; a non-zero return or a
    // found of 0 ends it.
    while (recesc(&number, &previous, &found, &type) == 0 && found > 0) {
        if (subType < 0) {
            elements.push_back(found);
        } else {
            int first = 0, second = 0;
            lectyp(&found, &first, &second);
            if (first == type && second == subType) elements.push_back(found);
        }
        previous = found;
    }
}

// Asks for the first element of type 143 only. That type is among those the reset deletes, so true
// after the deletion loop means at least one of them survived.
bool HasStandardElement(int number) {
    int previous = 0, found = 0, type = 143;
    return recesc(&number, &previous, &found, &type) == 0 && found > 0;
}
}  // namespace

// Answers E_UNEXPECTED when nothing could be started, E_FAIL when at least one element resisted
// deletion, and S_OK otherwise. With reinit false it stops after the deletion, so resetMapping
// counts only together with reinit.
HRESULT KyrAnnotationStandardToolbox::ResetAnnotationStandard(KyrIAnnotationStandard* standard, bool reinit,
                                                              bool resetMapping) {
    if (!KyrCheckPointer(standard, "")) return E_UNEXPECTED;
    // The name has to be read before the elements go, because it is written back once the standard
    // is rebuilt.
    KyrUnicodeString name = reinit ? standard->GetStandardName() : KyrUnicodeString();
    KyrvaEntity* entity = GetKyrvaEntity(standard->GetImpl(0));
    KyrvaModel* model = entity ? entity->IsOfModel() : nullptr;
    if (!KyrCheckPointer(model, "")) return E_UNEXPECTED;
    model->PrepareForAccess(entity);
    int number = entity->GetJele();
    std::vector<int> elements;
    Collect(number, 98, -1, elements);
    Collect(number, 202, 2, elements);
    Collect(number, 143, -1, elements);
    // Sorting lets unique drop repeated numbers, so no element is deleted twice. Collected numbers
    // 7, 3, 7 become 3, 7 and are then deleted as 7, 3, highest first.
    std::sort(elements.begin(), elements.end());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    HRESULT result = S_OK;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        int target = *element, status = 0;
        mbueff(&target, &status);
        // One failure does not stop the loop; the remaining elements are still deleted and the
        // failure is kept for the answer.
        if (status != 0) result = E_FAIL;
    }
    model->GarbageCollector(1);
    if (!reinit) return result;
    // A failed deletion still leaves a usable standard: it is rebuilt, without a second reset when the
    // standard element survived, and the failure is answered.
    if (result == E_FAIL && HasStandardElement(number)) {
        standard->ReloadStandard();
    } else {
        standard->InitStandard();
        standard->ReloadStandard();
    }
    standard->SetStandardName(name);
    KyrIDrwMappingTable_var table(standard);
    // An earlier deletion failure takes precedence over a missing mapping table in the returned
    // code.
    if (!KyrCheckPointer(table.get(), KYR_CHECK_NULL_HANDLER)) return FAILED(result) ? result : E_UNEXPECTED;
    auto* mapping = KyrSysDynamicCast<KyrDrwMappingTable>(table->GetImpl(1));
    if (!KyrCheckPointer(mapping, "")) return FAILED(result) ? result : E_UNEXPECTED;
    mapping->RequestReset();
    if (resetMapping) mapping->Synchronize(true);
    return result;
}

// Returns S_OK for a full copy, S_FALSE when the copy failed and the target was rebuilt instead,
// and E_UNEXPECTED when the source could not be read or the target not cleared.
HRESULT KyrAnnotationStandardToolbox::CopyAnnotationStandard(KyrIAnnotationStandard* source,
                                                             KyrIAnnotationStandard* target) {
    KyrvaEntity* entity = source ? GetKyrvaEntity(source->GetImpl(0)) : nullptr;
    if (!KyrCheckPointer(source && target && entity, "")) return E_UNEXPECTED;
    double* blocks[2] = {nullptr, nullptr};
    int counts[2] = {0, 0};
    if (!KyrCheckBool(SUCCEEDED(source->GetProjectElementData(entity, &blocks[0], &counts[0], &blocks[1], &counts[1])),
                      "GetProjectElementData FAILED")) {
        delete[] blocks[0];
        delete[] blocks[1];
        return E_UNEXPECTED;
    }
    KyrUnicodeString name = source->GetStandardName();
    HRESULT result = S_OK;
    // The target is cleared without a rebuild, since the source's blocks are to supply its
    // content.
    if (!KyrCheckBool(SUCCEEDED(ResetAnnotationStandard(target, false, true)), "ResetAnnotationStandard FAILED")) {
        result = E_UNEXPECTED;
    } else if (FAILED(target->CopyProjectElement(blocks[0], counts[0], blocks[1], counts[1]))) {
        KyrReportInternalCheck("", "CopyProjectElement FAILED", kyrCheckSource, __LINE__);
        ResetAnnotationStandard(target, true, true);
        result = S_FALSE;
    }
    // The blocks are the caller's on every road.
    delete[] blocks[0];
    delete[] blocks[1];
    // Only an uncleared target leaves here; after S_FALSE the rebuilt target still gets its reload
    // and the source's name.
    if (result == E_UNEXPECTED) return result;
    target->ReloadStandard();
    target->SetStandardName(name);
    return result;
}

// Accepts either a container or a feature; for a feature, the container that holds it is taken.
// The result is null unless the late type is KyrDrwCont or KyrTlvCont.
KyrIContainer_var KyrAnnotationStandardToolbox::GetDrawingContainer(KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return nullptr;
    KyrIContainer_var container(object);
    if (!container) {
        KyrISpecObject_var feature(object);
        if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
        KyrBaseUnknown_var father = KyrAdopt(feature->GetFeatContainer());
        container = father.get();
    }
    KyrBaseUnknown* impl = container ? container->GetImpl(0) : nullptr;
    bool drawing = impl && (impl->GetLateType() && (std::string(impl->GetLateType()) == "KyrDrwCont" ||
                                                     std::string(impl->GetLateType()) == "KyrTlvCont"));
    if (!KyrCheckBool(drawing, "")) return nullptr;
    return container;
}

KyrIContainer_var KyrAnnotationStandardToolbox::GetLegacyContainer(KyrBaseUnknown* drawingContainer) {
    KyrIDrwAccessContainer_var access(drawingContainer);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    void* answered = nullptr;
    HRESULT status = access->GetLgcContainer(IID_KyrIContainer, &answered);
    if (!KyrCheckBool(SUCCEEDED(status) && answered, "")) return nullptr;
    return KyrAdopt(static_cast<KyrIContainer*>(answered));
}

HRESULT KyrAnnotationStandardToolbox::ResetLgcAnnotationStandard(KyrBaseUnknown* object, bool reinit,
                                                                 bool resetMapping) {
    if (!KyrCheckPointer(object, "")) return E_UNEXPECTED;
    KyrIContainer_var drawing = GetDrawingContainer(object);
    // A missing drawing container is carried on as null, so the one check on the standard below
    // answers for each step of the chain.
    KyrIContainer_var legacy = drawing ? GetLegacyContainer(drawing.get()) : nullptr;
    KyrIAnnotationStandard_var standard(legacy.get());
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return ResetAnnotationStandard(standard.get(), reinit, resetMapping);
}
