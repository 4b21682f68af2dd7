/*
 * Provides the common base of the legacy descriptions: a fixed set of typed fields, described by a
 * table and reached by position or by name. Positions start at 1, and 0 means that a name was not
 * found. The lookups by name all go through FindField, and the readers answer zero for an unknown
 * field. Display names and comments come from message catalogues.
 */
#include "KyrDrwStdDescription.h"

#include <cstring>
#include <new>
#include <type_traits>
#include <string>

#include "KyrMsgCatalog.h"

static_assert(std::is_trivially_destructible_v<KyrDrwSTDValue>, "the fields are never destroyed one by one");

KyrDrwStdDescription::KyrDrwStdDescription(const FieldSpec* fields, int count)
    : _specs(fields), _count(count > 0 ? count : 0) {
    unsigned char* room = _room;
    // Up to RoomFields fields are built in the object's own room; a larger count takes one heap
    // block, which _larger frees.
    if (_count > RoomFields) {
        _larger = std::make_unique<unsigned char[]>(static_cast<size_t>(_count) * sizeof(KyrDrwSTDValue));
        room = _larger.get();
    }
    for (int i = 0; i < _count; ++i)
        new (room + static_cast<size_t>(i) * sizeof(KyrDrwSTDValue)) KyrDrwSTDValue(fields[i].kind);
    // The values were built in raw bytes, so launder is needed to get a valid pointer to them.
    _fields = std::launder(reinterpret_cast<KyrDrwSTDValue*>(room));
}

const char* KyrDrwStdDescription::GetFieldName(int position) const {
    return position >= 1 && position <= GetFieldCount() ? _specs[position - 1].name : nullptr;
}

KyrDrwSTDValue* KyrDrwStdDescription::GetField(int position) {
    return position >= 1 && position <= GetFieldCount() ? &F(position) : nullptr;
}

int KyrDrwStdDescription::Valuate(const char* field, const char* value) {
    if (!field || !value) return 0;
    int position = FindField(field);
    if (position == 0) return 0;
    F(position).Valuate(value);
    // The answer says that the field exists; how the value was taken is not reported.
    return 1;
}

int KyrDrwStdDescription::Release() {
    // The description must have been made with new, and nothing may touch it after this call.
    delete this;
    return 0;
}

int KyrDrwStdDescription::FindField(const char* name) const {
    if (!name) return 0;
    for (int position = 1; position <= GetFieldCount(); ++position)
        if (std::strcmp(GetFieldName(position), name) == 0) return position;
    return 0;
}

KyrDrwSTDValue* KyrDrwStdDescription::GetField(const char* name) {
    int position = FindField(name);
    return position ? GetField(position) : nullptr;
}

const KyrDrwSTDValue* KyrDrwStdDescription::GetField(const char* name) const {
    // The cast only reuses the other lookup, which changes nothing; the result is const again for
    // the caller.
    return const_cast<KyrDrwStdDescription*>(this)->GetField(name);
}

namespace {
// The message of a key of a catalogue; false when the catalogue has none.
bool BuildCatalogMessage(const char* catalog, const std::string& key, KyrUnicodeString& text) {
    if (!KyrMsgCatalog::HasMessage(catalog, key)) return false;
    text = KyrMsgCatalog::BuildMessage(catalog, key);
    return true;
}
}  // namespace

KyrUnicodeString KyrDrwStdDescription::NameFromField(const KyrDrwSTDValue& nameField) const {
    char name[17];
    if (FAILED(nameField.AsCharX16(name))) return KyrUnicodeString();
    KyrUnicodeString text;
    // All 16 characters go into the key, padding included, so a catalogue key here is 16 + 5 = 21
    // characters long.
    if (!BuildCatalogMessage("KyrDrwDescription", std::string(name, 16) + ".Name", text)) return KyrUnicodeString();
    return text;
}

void KyrDrwStdDescription::FieldStrings(const char* nameCatalog, const char* commentCatalog, const char* field,
                                        KyrUnicodeString& displayName, KyrUnicodeString& comment) {
    std::string key = field ? field : "";
    KyrUnicodeString text;
    // The two texts differ when no message exists: the display name keeps what the caller put in,
    // for example a default, while the comment is emptied.
    if (BuildCatalogMessage(nameCatalog, key + ".Name", text)) displayName = text;
    comment = KyrUnicodeString();
    if (BuildCatalogMessage(commentCatalog, key + ".Comment", text)) comment = text;
}

int KyrDrwStdDescription::IntegerOrZero(const char* name) const {
    const KyrDrwSTDValue* field = GetField(name);
    return field ? field->IntegerOrZero() : 0;
}

double KyrDrwStdDescription::RealOrZero(const char* name) const {
    const KyrDrwSTDValue* field = GetField(name);
    return field ? field->RealOrZero() : 0.0;
}
