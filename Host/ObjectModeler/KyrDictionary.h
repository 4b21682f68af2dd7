// The dictionary of interface implementations: (late type or class, interface) -> implementing class and its
// creation function, filled from the registration tables of the loaded libraries; late-type parents;
// creation of components by class name; named preconditions; and per-session test fakes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "KyrIID.h"
#include "KyrTypes.h"

class KyrBaseUnknown;
class KyrMetaClass;

// One answer of the dictionary: the class that implements an interface for a late type.
struct KyrDictionaryEntry {
    std::string lateType;        // late type, or the implementation class's own name
    std::string interfaceName;
    KyrIID iid{};
    std::string className;       // implementing class
    std::string creationName;    // "CreateTIE..." or "CreateBOA..."
    KyrMetaClass* (*meta)() = nullptr;
    KyrBaseUnknown* (*create)() = nullptr;
    void* (*cast)(KyrBaseUnknown*) = nullptr;
    std::string precondition;    // named precondition guarding the entry, empty for none
};

typedef int (*KyrPreCondition)(KyrBaseUnknown* object);
typedef std::function<KyrBaseUnknown*()> KyrFakeFactory;

class KyrDictionary {
public:
    // Registration (once per process, from the registration tables).
    static void AddImplementation(const KyrDictionaryEntry& entry);
    static void DeclareInterface(const char* interfaceName, const KyrIID& iid);
    static void AddCreationFunction(const char* className, KyrBaseUnknown* (*create)());
    static void AddPreCondition(const char* name, KyrPreCondition condition);
    // Binds a named precondition to one (late type, interface) pair.
    static void BindPreCondition(const char* lateType, const KyrIID& iid, const char* preconditionName);

    // Late types and their parents (a late type inherits its parents' extensions).
    static void SetLateTypeParent(const char* lateType, const char* parent);
    // A parent a stand-in gives for the current session only: the session's end puts back the parent the late
    // type had before (or none), so the next session starts without it.
    static void SetSessionLateTypeParent(const char* lateType, const char* parent);
    static void ClearSessionLateTypeParents();
    static std::vector<std::string> GetLateTypeChain(const char* lateType);

    // Queries.
    static const KyrDictionaryEntry* Find(const char* lateType, const KyrIID& iid);
    static std::vector<KyrDictionaryEntry> ListEntries();
    static const KyrIID* FindInterface(const char* interfaceName);
    static std::vector<std::pair<std::string, KyrIID>> ListInterfaces();
    static std::vector<std::string> ListCreationFunctions();
    static KyrPreCondition FindPreCondition(const char* name);

    // Creates a component by class name (a creation function, or an implementation class's entry).
    // The result carries the caller's reference; null when the name is unknown.
    static KyrBaseUnknown* CreateInstance(const char* className);

    // Resolution used by QueryInterface: the interface pointer, or null. *cacheable is false when a
    // precondition or a fake decided it.
    static void* Resolve(KyrBaseUnknown* object, const KyrIID& iid, bool* cacheable);

    // Test fakes, per session: answer an interface for a late type when neither the object nor the
    // library does. Attaching a pair the library registers fails unless replace is set.
    static HRESULT AttachFake(const char* lateType, const KyrIID& iid, KyrFakeFactory factory,
                              void* (*cast)(KyrBaseUnknown*), bool replace = false);
    // Fakes attached again after a plain clear take fresh meta classes, so an object that lived through the
    // clear is answered by the new factory. At a session's end the cleared fakes' meta classes are kept for
    // the fakes of later sessions.
    static void ClearFakes();
    static void ClearFakesOfEndedSession();
};
