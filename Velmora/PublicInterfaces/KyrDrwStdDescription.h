// The base of the standard descriptions (numerical display, tolerance, character graphism): a fixed set of
// typed fields named after the description, created in and loaded from the legacy model.
#pragma once
#include <memory>

#include "KyrDrwSTDValue.h"
#include "KyrUnicodeString.h"

class KyrDrwStdDescription {
public:
    // One field: its name and its kind of value.
    struct FieldSpec {
        const char* name;
        int kind;
    };

    KyrDrwStdDescription(const KyrDrwStdDescription&) = delete;
    KyrDrwStdDescription& operator=(const KyrDrwStdDescription&) = delete;

    // 1 when the fields satisfy the description's rules, else 0.
    virtual int CheckConsistency() = 0;
    // 1 when the description was created in the current legacy model, else 0.
    virtual int CreateDescriptionInModel() = 0;
    // 1 when the description of the stored name was read from the legacy model and is consistent, else 0.
    virtual int LoadDescriptionFromModel() = 0;
    virtual const char* Type() const = 0;
    // The display name of the description from the resource catalogue "KyrDrwDescription"; empty when none.
    virtual KyrUnicodeString Name() = 0;
    // The display name (assigned only when the resource exists) and comment of a field; 1.
    virtual int GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) = 0;
    // 1 when field is exactly one of the description's fields (then set from the text), else 0.
    virtual int Valuate(const char* field, const char* value);
    // Destroys the description; 0.
    virtual int Release();
    virtual ~KyrDrwStdDescription() = default;  // the fields are trivially destructible

    // The fields, by 1-based position or by exact name; null when there is none.
    int GetFieldCount() const { return _count; }
    const char* GetFieldName(int position) const;
    KyrDrwSTDValue* GetField(int position);
    KyrDrwSTDValue* GetField(const char* name);
    const KyrDrwSTDValue* GetField(const char* name) const;
    int FindField(const char* name) const;
    // The named field's value, or 0 when there is no such field or it does not read so.
    int IntegerOrZero(const char* name) const;
    double RealOrZero(const char* name) const;

protected:
    // The fields of the kinds of the table, not set.
    KyrDrwStdDescription(const FieldSpec* fields, int count);
    KyrDrwSTDValue& F(int position) { return _fields[position - 1]; }

    // The shared display-name lookup over the 16 characters of the name field.
    KyrUnicodeString NameFromField(const KyrDrwSTDValue& nameField) const;
    // The shared field-strings lookup over the description's two catalogues.
    static void FieldStrings(const char* nameCatalog, const char* commentCatalog, const char* field,
                             KyrUnicodeString& displayName, KyrUnicodeString& comment);

private:
    // Room for the fields of a tolerance description (20), read on every build of a dimension, so that it
    // costs one allocation; a longer table (numerical display) gets its fields from the heap.
    static constexpr int RoomFields = 20;
    const FieldSpec* _specs;
    int _count = 0;
    KyrDrwSTDValue* _fields = nullptr;
    std::unique_ptr<unsigned char[]> _larger;
    alignas(KyrDrwSTDValue) unsigned char _room[RoomFields * sizeof(KyrDrwSTDValue)];
};
