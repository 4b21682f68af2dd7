/*
 * Presents a dimension system to the knowledge layer under one type name and one readable value,
 * SystemType. Other names, a missing system or factory and an unknown type all give S_OK with a
 * null value, so callers must look at the value and not at the return code.
 */
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"
#include "KyrParmDictionary.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrEDrwDimSystemInstance");

KyrImplementExtension(KyrEDrwDimSystemInstance, DataExtension, KyrAnnInstanceAdapter, "DrwDimSystem");

namespace {
// The knowledge texts of the system types 0 to 4.
const char* const kSystemTypeTexts[] = {"BasicDimSystem", "ChainedDimSystem", "StackedDimSystem", "CumulatedDimSystem",
                                        "SymmetricDimSystem"};
}  // namespace

HRESULT KyrEDrwDimSystemInstance::GetSpecificTypeName(KyrString& typeName) {
    typeName = "DrwDimSystem";
    return S_OK;
}

HRESULT KyrEDrwDimSystemInstance::DoGetSpecificValue(const KyrString& name, KyrBaseUnknown_var& value) {
    value = nullptr;
    KyrIDrwDimSystem_var system(GetImpl());
    if (!KyrCheckPointer(system.get(), KYR_CHECK_NULL_HANDLER)) return S_OK;
    KyrIPnxParmFactory_var factory = KyrParmDictionary::GetVolatileFactory();
    if (!KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER)) return S_OK;
    if (name != KyrString("SystemType")) return S_OK;
    // Starting from -1 lets a query that sets nothing fall to the range test below, which also
    // guards the array index. Type 2 gives StackedDimSystem.
    int type = -1;
    system->GetSystemType(type);
    if (type < 0 || type > 4) return S_OK;
    KyrISpecObject_var parameter = KyrAdopt(factory->CreateString("SystemType", kSystemTypeTexts[type]));
    value = parameter.get();
    return S_OK;
}
