#include "TestAnnotationStandard.h"

#include <cstring>
#include <string>

#include "KyrDictionary.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"
#include "KyrLgcStandardDescriptions.h"

namespace {
bool Is(const char* type, const char* expected) {
    return type && std::strcmp(type, expected) == 0;
}
int Model() {
    return KyrLgcStandardDescriptions::GetCurrentModel();
}
}  // namespace

int TestAnnotationStandard::GetDescriptionCount(const char* type) {
    if (Is(type, "NUMERICAL_DISPLAY"))
        return static_cast<int>(KyrLgcStandardDescriptions::ListNumericalDisplays(Model()).size());
    if (Is(type, "TOLERANCE")) return static_cast<int>(KyrLgcStandardDescriptions::ListTolerances(Model()).size());
    return 0;
}

KyrDrwStdDescription* TestAnnotationStandard::GetDescriptionByIndex(const char* type, int index) {
    std::string name;
    if (Is(type, "NUMERICAL_DISPLAY")) {
        auto records = KyrLgcStandardDescriptions::ListNumericalDisplays(Model());
        if (index < 1 || index > static_cast<int>(records.size())) return nullptr;
        name.assign(records[static_cast<size_t>(index - 1)].name, 16);
    } else if (Is(type, "TOLERANCE")) {
        auto records = KyrLgcStandardDescriptions::ListTolerances(Model());
        if (index < 1 || index > static_cast<int>(records.size())) return nullptr;
        name.assign(records[static_cast<size_t>(index - 1)].name, 16);
    } else {
        return nullptr;
    }
    return GetDescriptionByName(type, name.c_str());
}

KyrDrwStdDescription* TestAnnotationStandard::GetDescriptionByName(const char* type, const char* name) {
    KyrDrwStdDescription* description = nullptr;
    if (Is(type, "NUMERICAL_DISPLAY"))
        description = new KyrDrwNumDispDescr;
    else if (Is(type, "TOLERANCE"))
        description = new KyrDrwTolerDescr;
    if (!description || !name) return description ? (description->Release(), nullptr) : nullptr;
    description->Valuate(description->GetFieldName(1), name);
    if (!description->LoadDescriptionFromModel()) {
        description->Release();
        return nullptr;
    }
    return description;
}

void TestAnnotationStandard::Attach() {
    KyrDictionary::AttachFake(
        "LgcAnndCont", IID_KyrIAnnotationStandard,
        [] { return static_cast<KyrBaseUnknown*>(new TestAnnotationStandard); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIAnnotationStandard*>(object); });
}
