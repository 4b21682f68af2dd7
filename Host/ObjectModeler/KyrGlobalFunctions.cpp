#include "KyrGlobalFunctions.h"

#include <map>
#include <string>

#include "KyrHostSession.h"

namespace {
struct TypeDictionaryState : KyrSessionState {
    std::map<std::string, std::string> types;
    bool missing = false, lookupsFail = false;
};

TypeDictionaryState& State() {
    return KyrHostSession::State<TypeDictionaryState>();
}

class NamedType : public KyrIType {
public:
    explicit NamedType(std::string text) : _text(std::move(text)) {}
    KyrUnicodeString GetDisplayText() override { return KyrUnicodeString(_text); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIType ? static_cast<KyrIType*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    std::string _text;
};

class SessionTypeDictionary : public KyrITypeDictionary {
public:
    HRESULT FindType(const char* name, KyrIType_var& type) override {
        type = nullptr;
        if (!name || State().lookupsFail) return E_FAIL;
        auto found = State().types.find(name);
        if (found == State().types.end()) return E_FAIL;
        type = KyrAdopt(static_cast<KyrIType*>(new NamedType(found->second)));
        return S_OK;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrITypeDictionary ? static_cast<KyrITypeDictionary*>(this)
                                             : KyrBaseUnknown::QueryOwnInterface(iid);
    }
};
}  // namespace

KyrITypeDictionary_var KyrGlobalFunctions::GetTypeDictionary() {
    if (State().missing) return nullptr;
    return KyrAdopt(static_cast<KyrITypeDictionary*>(new SessionTypeDictionary));
}

void KyrGlobalFunctions::DefineType(const char* name, const char* displayText) {
    if (name) State().types[name] = displayText ? displayText : "";
}

void KyrGlobalFunctions::SetTypeDictionaryMissing(bool missing) {
    State().missing = missing;
}

void KyrGlobalFunctions::SetTypeLookupsFail(bool fail) {
    State().lookupsFail = fail;
}
