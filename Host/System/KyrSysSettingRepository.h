// Setting repositories, found by name in the session (each test starts with none set). A key holds
// integers, doubles or one text. Reads answer the count of values read; E_FAIL for an absent key; -3 for a
// key holding another type. Every write or removal dispatches the repository's modification event
// (KyrSettingRepository::Repository_Modified) with a KyrSettingNotif naming the keys.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "KyrEventSubscriber.h"
#include "KyrNotification.h"
#include "KyrString.h"
#include "KyrTypes.h"
#include "KyrUnicodeString.h"

// The answer of a read of a key holding another type.
#define KyrSettingTypeMismatch (-3)

enum KyrSettingType { KyrSettingNone = 0, KyrSettingIntegers = 1, KyrSettingDoubles = 2, KyrSettingText = 3 };

class KyrSettingRepository {
  public:
    explicit KyrSettingRepository(const char* name) : _name(name ? name : "") {}
    virtual ~KyrSettingRepository() = default;
    KyrSettingRepository(const KyrSettingRepository&) = delete;
    KyrSettingRepository& operator=(const KyrSettingRepository&) = delete;

    // The event a repository dispatches when a key changes.
    static KyrCallbackEvent Repository_Modified();

    const char* GetName() const { return _name.c_str(); }

    int ReadSetting(const char* key, int* values, int count = 1) const;
    int ReadSetting(const char* key, double* values, int count = 1) const;
    int ReadSetting(const char* key, KyrUnicodeString* value) const;
    int ReadSetting(const char* key, KyrString* value) const;

    // Writes answer the count written, E_INVALIDARG for a null key or values or a count below 1.
    int WriteSetting(const char* key, const int* values, int count = 1);
    int WriteSetting(const char* key, const double* values, int count = 1);
    int WriteSetting(const char* key, int value) { return WriteSetting(key, &value, 1); }
    int WriteSetting(const char* key, double value) { return WriteSetting(key, &value, 1); }
    int WriteSetting(const char* key, const KyrUnicodeString& value);
    int WriteSetting(const char* key, const KyrString& value) { return WriteSetting(key, KyrUnicodeString(value)); }
    int WriteSetting(const char* key, const char* value) { return WriteSetting(key, KyrUnicodeString(value)); }

    // Removes a key: S_OK, S_FALSE when absent.
    HRESULT RemoveSetting(const char* key);
    bool HasSetting(const char* key) const { return key && _values.count(key); }
    // What a key holds: KyrSettingNone, KyrSettingIntegers, KyrSettingDoubles or KyrSettingText, and how many
    // values (E_FAIL for an absent key).
    int GetSettingType(const char* key) const;
    int GetSettingSize(const char* key) const;

  private:
    struct Value {
        enum Type { Integers, Doubles, Text } type;
        std::vector<int> integers;
        std::vector<double> doubles;
        KyrUnicodeString text;
    };
    const Value* Find(const char* key) const;
    void Modified(const char* key);

    std::string _name;
    std::map<std::string, Value> _values;
};

class KyrSysSettingRepository : public KyrSettingRepository {
  public:
    using KyrSettingRepository::KyrSettingRepository;

    // The session's repository of that name, made on first use; null for a null or empty name, or for a
    // repository a test made unavailable. The session owns it.
    static KyrSysSettingRepository* GetRepository(const char* name);
    // Makes a repository unavailable (or available again) in the session, as for a missing settings file.
    static void SetAvailable(const char* name, int available);
};

// The notification of a modified repository: the modified keys as one text, separated by tabs.
class KyrSettingNotif : public KyrNotification {
    KyrDeclareClass;

  public:
    KyrSettingNotif(const char* repository, const char* keys)
        : _repository(repository ? repository : ""), _keys(keys ? keys : "") {}
    const KyrString& GetRepositoryName() const { return _repository; }
    const KyrString& GetKeys() const { return _keys; }

  private:
    KyrString _repository;
    KyrString _keys;
};
