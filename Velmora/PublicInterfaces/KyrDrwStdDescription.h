// The base of the standard descriptions (numerical display, tolerance, character graphism): a fixed set of
// typed fields named after the description, created in and loaded from the legacy model.
#pragma once
#include <vector>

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
    virtual ~KyrDrwStdDescription() = default;

    // The fields, by 1-based position or by exact name; null when there is none.
    int GetFieldCount() const { return static_cast<int>(_fields.size()); }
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
    KyrDrwSTDValue& F(int position) { return _fields[static_cast<size_t>(position - 1)]; }

    // The shared display-name lookup over the 16 characters of the name field.
    KyrUnicodeString NameFromField(const KyrDrwSTDValue& nameField) const;
    // The shared field-strings lookup over the description's two catalogues.
    static void FieldStrings(const char* nameCatalog, const char* commentCatalog, const char* field,
                             KyrUnicodeString& displayName, KyrUnicodeString& comment);

private:
    const FieldSpec* _specs;
    std::vector<KyrDrwSTDValue> _fields;
};
