/*
 * Answers description queries by listing the current legacy model's records afresh on each call,
 * so a change of model shows at once and no list is cached. Names turns a type into its record
 * names, and the count, lookup and index operations work on that list. Positions are 1-based, and
 * names are compared in their 16-character, space-padded form.
 */
#include "TestAnnotationStandard.h"

#include <cstring>
#include <string>
#include <vector>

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
// The 16-character names of the type's records in listing order; false for any other type.
bool Names(const char* type, std::vector<std::string>& names) {
    // Cleared before the type is tested, so an unknown type leaves an empty list and
    // GetDescriptionCount gives 0.
    names.clear();
    if (Is(type, "NUMERICAL_DISPLAY")) {
        for (const auto& record : KyrLgcStandardDescriptions::ListNumericalDisplays(Model()))
            names.emplace_back(record.name, 16);
        return true;
    }
    if (Is(type, "TOLERANCE")) {
        for (const auto& record : KyrLgcStandardDescriptions::ListTolerances(Model()))
            names.emplace_back(record.name, 16);
        return true;
    }
    return false;
}
// Cuts or pads to 16 characters to match the record names: "ISO" becomes "ISO" and 13 spaces, and
// a 20-character name loses its last 4.
std::string Padded(const KyrUnicodeString& name) {
    std::string text = name.str().substr(0, 16);
    text.resize(16, ' ');
    return text;
}
}  // namespace

int TestAnnotationStandard::CreateLegacyFont(const KyrUnicodeString&, int, double, double, char identifier[9],
                                             bool) {
    if (identifier) identifier[0] = '\0';
    return -1;
}

int TestAnnotationStandard::GetDescriptionCount(const char* type) {
    std::vector<std::string> names;
    Names(type, names);
    return static_cast<int>(names.size());
}

int TestAnnotationStandard::HasDescription(const char* type, KyrUnicodeString name, int& found) {
    found = 0;
    std::vector<std::string> names;
    if (!Names(type, names)) return 0;
    std::string wanted = Padded(name);
    // The loop runs on after a match, so among equal names the last position wins. The return
    // value 1 says only that the type is known; found stays 0 when the name is absent.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == wanted) found = static_cast<int>(i) + 1;
    return 1;
}

int TestAnnotationStandard::GetDescriptionName(const char* type, int index, KyrUnicodeString& name) {
    std::vector<std::string> names;
    if (!Names(type, names)) return 0;
    // An index outside 1 to the count gives 16 spaces, still with return value 1.
    name = (index >= 1 && index <= static_cast<int>(names.size())) ? names[static_cast<size_t>(index - 1)]
                                                                   : std::string(16, ' ');
    return 1;
}

KyrDrwStdDescription* TestAnnotationStandard::GetDescriptionAt(const char* type, int index) {
    std::vector<std::string> names;
    if (!Names(type, names) || index < 1 || index > static_cast<int>(names.size())) return nullptr;
    return GetDescription(type, names[static_cast<size_t>(index - 1)]);
}

KyrDrwStdDescription* TestAnnotationStandard::GetDescription(const char* type, KyrUnicodeString name) {
    KyrDrwStdDescription* description = nullptr;
    if (Is(type, "NUMERICAL_DISPLAY"))
        description = new KyrDrwNumDispDescr;
    else if (Is(type, "TOLERANCE"))
        description = new KyrDrwTolerDescr;
    if (!description) return nullptr;
    // The name goes into field 1 before the load, since nothing else here tells the description
    // which record is wanted.
    description->Valuate(description->GetFieldName(1), Padded(name).c_str());
    if (!description->LoadDescriptionFromModel()) {
        // A failed load releases the new object here; a successful one passes it to the caller.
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
