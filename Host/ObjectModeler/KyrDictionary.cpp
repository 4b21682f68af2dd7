#include "KyrDictionary.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "KyrBaseUnknown.h"
#include "KyrDictionaryLookup.h"
#include "KyrMetaClass.h"

namespace {
struct Fake {
    KyrFakeFactory factory;
    void* (*cast)(KyrBaseUnknown*) = nullptr;
    bool replaces = false;
    KyrMetaClass* meta = nullptr;  // one distinct meta class per fake, so the object keeps one fake extension
};

struct DictionaryData {
    std::unordered_map<std::string, std::unordered_map<KyrIID, KyrDictionaryEntry, KyrIIDHash>> entries;
    std::vector<std::pair<std::string, KyrIID>> entryOrder;
    std::map<std::string, KyrIID, std::less<>> interfaces;
    std::map<std::string, KyrBaseUnknown* (*)()> creations;
    std::map<std::string, KyrPreCondition> preconditions;
    std::map<std::string, std::string> parents;
    // The late types given a parent for the session, with the parent each had before ("" for none).
    std::map<std::string, std::string> sessionParentsBefore;
    std::unordered_map<std::string, std::unordered_map<KyrIID, Fake, KyrIIDHash>> fakes;
    int fakeSerial = 0;
    // Meta classes of fakes cleared with their session, per late type (all a fake's meta class is made from),
    // taken again by the next fake of that late type: a run of sessions (a fuzz target's inputs) keeps the
    // process registry bounded. Only a session's end gives them back: an object living on past a plain clear
    // keeps the extension its meta class keys, which a fake reusing that meta class would answer with.
    std::unordered_map<std::string, std::vector<KyrMetaClass*>> spareMetas;
    // Counts the changes of the entries themselves (made, given a precondition); fakes and parents leave it.
    unsigned long entriesChanged = 0;
};

// The entries a lookup searches beyond a key's own, worked out from the entries as they stand and made again
// after any change of them: by interface, the unguarded entries of extension classes (the classes that may
// declare more late types they extend), in the order the entries are walked; by key, the interfaces registered
// under it in registration order. Which late types a class extends is read at each lookup, as it may grow.
struct EntryIndex {
    bool built = false;
    unsigned long entriesChanged = 0;
    std::unordered_map<KyrIID, std::vector<const KyrDictionaryEntry*>, KyrIIDHash> extensionsByIid;
    std::unordered_map<std::string, std::vector<KyrIID>> orderByKey;
};

DictionaryData& Data() {
    static DictionaryData* data = new DictionaryData;
    return *data;
}

const EntryIndex& IndexOf(DictionaryData& data) {
    static EntryIndex* index = new EntryIndex;  // lives to process end
    if (index->built && index->entriesChanged == data.entriesChanged) return *index;
    index->extensionsByIid.clear();
    index->orderByKey.clear();
    for (auto& registered : data.entries)
        for (auto& [iid, entry] : registered.second) {
            if (!entry.meta || !entry.precondition.empty()) continue;
            KyrMetaClass* meta = entry.meta();
            if (!meta || meta->GetClassType() == Implementation) continue;
            index->extensionsByIid[iid].push_back(&entry);
        }
    for (const auto& registered : data.entryOrder) index->orderByKey[registered.first].push_back(registered.second);
    index->entriesChanged = data.entriesChanged;
    index->built = true;
    return *index;
}

// Keys searched for an object: its late type and the parents, then its class and the base classes.
std::vector<std::string> KeysOf(KyrBaseUnknown* object) {
    std::vector<std::string> keys;
    if (const char* lateType = object->GetLateType()) keys = KyrDictionary::GetLateTypeChain(lateType);
    for (KyrMetaClass* meta = object->GetMetaObject(); meta; meta = meta->GetBase()) {
        if (meta->GetClassType() == KyrInterfaceClass) continue;
        keys.push_back(meta->GetClassName());
    }
    return keys;
}

// The entry of (late type, interface): registered under that late type, or by an extension class that declares
// the late type as one more it extends (KyrMetaClass::SetExtensionOf).
const KyrDictionaryEntry* EntryFor(DictionaryData& data, const std::string& key, const KyrIID& iid) {
    auto type = data.entries.find(key);
    if (type != data.entries.end()) {
        auto found = type->second.find(iid);
        if (found != type->second.end()) return &found->second;
    }
    const EntryIndex& index = IndexOf(data);
    auto candidates = index.extensionsByIid.find(iid);
    if (candidates == index.extensionsByIid.end()) return nullptr;
    // A guard bound to one late type is that type's alone: guarded entries are not among the candidates.
    for (const KyrDictionaryEntry* candidate : candidates->second)
        for (const std::string& extended : candidate->meta()->GetExtendedTypes())
            if (extended == key) return candidate;
    return nullptr;
}

// What a query of one interface on objects of one class and late type does, worked out once from the tables
// and replayed on every query until the tables or the meta classes change. The steps are tried in order: a
// guarded step whose precondition says no is passed over; an entry's step answers (null too); a step through a
// derived interface answers when its implementer casts to the interface asked, else the next step is tried.
struct Step {
    enum Action { None, Entry, Derived } action = None;
    bool guarded = false;  // a precondition decides, called at each query
    bool fake = false;     // a test fake
    KyrPreCondition condition = nullptr;
    KyrMetaClass* meta = nullptr;             // the implementing class, or the fake's extension class
    KyrBaseUnknown* (*creation)() = nullptr;  // an entry's creation function
    const KyrFakeFactory* factory = nullptr;  // a fake's factory, instead of a creation function
    void* (*cast)(KyrBaseUnknown*) = nullptr;
    KyrMetaClass* wanted = nullptr;  // Derived: the interface asked
};
struct Plan {
    std::vector<Step> steps;
};

void* Answer(KyrBaseUnknown* object, const Step& step, void* (*cast)(KyrBaseUnknown*)) {
    // An implementation class answers its interfaces itself; anything else is an extension of the object. A
    // fake's class is one of its own that no object is of, so its implementer is always the fake's extension.
    KyrBaseUnknown* implementer = nullptr;
    if (step.meta && !step.fake && object->GetMetaObject()->IsAKindOf(step.meta))
        implementer = object;
    else if (KyrBaseUnknown* existing = object->FindExtension(step.meta))
        implementer = existing;
    else if (step.factory)
        implementer = object->GetOrCreateExtension(step.meta, *step.factory);
    else if (step.creation)
        implementer = object->GetOrCreateExtension(step.meta, step.creation);
    if (!implementer) return nullptr;
    return cast ? cast(implementer) : implementer;
}

// The plans of one (class, late type): the late type is kept by value, as objects hold theirs in their own text.
struct TypePlans {
    bool hasLateType = false;
    std::string lateType;
    std::unordered_map<KyrIID, std::unique_ptr<Plan>, KyrIIDHash> byIid;
};

// A plan found lately, with the class, interface and late-type node it was found for.
struct RecentPlan {
    KyrMetaClass* meta = nullptr;
    KyrIID iid{};
    const TypePlans* node = nullptr;
    const Plan* plan = nullptr;
};

struct PlanCache {
    unsigned long dictionaryGeneration = 0;
    unsigned long metaGeneration = 0;
    bool filled = false;
    // The plans found lately, by a few bits of their class and interface: looked at before the maps, dropped
    // with the plans.
    static constexpr std::size_t RecentCount = 64;
    RecentPlan recent[RecentCount];
    // Nodes are kept for the process; only their plans are dropped when the tables change.
    std::unordered_map<KyrMetaClass*, std::vector<std::unique_ptr<TypePlans>>> byClass;
    // Plans dropped while a query still replays one of them; freed once no query runs.
    std::vector<std::unique_ptr<Plan>> retired;
    int running = 0;
};

unsigned long g_generation = 0;
void Changed() {
    ++g_generation;
    ++KyrDictionaryLookup::changes;
}

PlanCache* g_plans = nullptr;  // lives to process end
PlanCache& Plans() {
    if (!g_plans) g_plans = new PlanCache;
    return *g_plans;
}

void AddEntryStep(Plan& plan, KyrBaseUnknown* object, const KyrDictionaryEntry& entry) {
    Step step;
    if (!entry.precondition.empty()) {
        step.guarded = true;
        step.condition = KyrDictionary::FindPreCondition(entry.precondition.c_str());
    }
    KyrMetaClass* meta = entry.meta ? entry.meta() : nullptr;
    if (!entry.create && !(meta && object->GetMetaObject()->IsAKindOf(meta))) {
        step.action = Step::None;
    } else {
        step.action = Step::Entry;
        step.meta = meta;
        step.creation = entry.create;
        step.cast = entry.cast;
    }
    plan.steps.push_back(step);
}

void AddFakeStep(Plan& plan, const Fake& fake) {
    Step step;
    step.action = Step::Entry;
    step.fake = true;
    step.meta = fake.meta;
    step.factory = &fake.factory;
    step.cast = fake.cast;
    plan.steps.push_back(step);
}

// A base interface through the entries of interfaces derived from it, on the same late type, in registration order.
void AddDerivedSteps(Plan& plan, DictionaryData& data, KyrBaseUnknown* object, const std::vector<std::string>& keys,
                     const KyrIID& iid) {
    KyrMetaClass* wanted = KyrMetaClass::FindInterface(iid);
    if (!wanted) return;
    (void)object;
    const EntryIndex& index = IndexOf(data);
    for (const std::string& key : keys) {
        auto type = data.entries.find(key);
        if (type == data.entries.end()) continue;
        auto order = index.orderByKey.find(key);
        if (order == index.orderByKey.end()) continue;
        for (const KyrIID& registered : order->second) {
            const KyrDictionaryEntry& entry = type->second[registered];
            KyrMetaClass* derived = KyrMetaClass::FindInterface(entry.iid);
            if (!derived || derived == wanted || !derived->IsAKindOf(wanted) || !entry.create) continue;
            Step step;
            step.action = Step::Derived;
            if (!entry.precondition.empty()) {
                step.guarded = true;
                step.condition = KyrDictionary::FindPreCondition(entry.precondition.c_str());
            }
            step.meta = entry.meta ? entry.meta() : nullptr;
            step.creation = entry.create;
            step.wanted = wanted;
            plan.steps.push_back(step);
        }
    }
}

// The steps of a query, in the order the lookup takes: a fake replacing a library entry, the entries of the
// late type, its parents and the classes, a base interface through a derived one, then the other fakes.
std::unique_ptr<Plan> MakePlan(KyrBaseUnknown* object, const KyrIID& iid) {
    DictionaryData& data = Data();
    auto plan = std::make_unique<Plan>();
    const std::vector<std::string> keys = KeysOf(object);
    for (const std::string& key : keys) {
        auto type = data.fakes.find(key);
        if (type == data.fakes.end()) continue;
        auto fake = type->second.find(iid);
        if (fake != type->second.end() && fake->second.replaces) {
            AddFakeStep(*plan, fake->second);
            return plan;
        }
    }
    for (const std::string& key : keys) {
        const KyrDictionaryEntry* found = EntryFor(data, key, iid);
        if (!found) continue;
        AddEntryStep(*plan, object, *found);
        // Only a guarded entry lets the lookup go on to the next key.
        if (!found->precondition.empty() && KyrDictionary::FindPreCondition(found->precondition.c_str())) continue;
        return plan;
    }
    AddDerivedSteps(*plan, data, object, keys, iid);
    for (const std::string& key : keys) {
        auto type = data.fakes.find(key);
        if (type == data.fakes.end()) continue;
        auto fake = type->second.find(iid);
        if (fake == type->second.end()) continue;
        AddFakeStep(*plan, fake->second);
        return plan;
    }
    return plan;
}

// The plan of that query for objects like this one, made on first use after any change of the tables.
const Plan& PlanFor(KyrBaseUnknown* object, const KyrIID& iid) {
    PlanCache& cache = Plans();
    const unsigned long metaGeneration = KyrMetaClassGeneration();
    if (!cache.filled || cache.dictionaryGeneration != g_generation || cache.metaGeneration != metaGeneration) {
        for (auto& byClass : cache.byClass)
            for (auto& node : byClass.second) {
                for (auto& plan : node->byIid) cache.retired.push_back(std::move(plan.second));
                node->byIid.clear();
            }
        cache.dictionaryGeneration = g_generation;
        cache.metaGeneration = metaGeneration;
        cache.filled = true;
        for (RecentPlan& recent : cache.recent) recent = RecentPlan();
    }
    const char* lateType = object->GetLateType();
    KyrMetaClass* const meta = object->GetMetaObject();
    // Class addresses differ in their middle bits, interface identifiers all through their first word.
    const std::uintptr_t mixed = (reinterpret_cast<std::uintptr_t>(meta) >> 4) ^
                                 (reinterpret_cast<std::uintptr_t>(meta) >> 10) ^ iid.Data1 ^ (iid.Data1 >> 11) ^
                                 (iid.Data1 >> 23);
    RecentPlan& recent = cache.recent[mixed % PlanCache::RecentCount];
    if (recent.plan && recent.meta == meta && recent.iid == iid && recent.node->hasLateType == (lateType != nullptr) &&
        (!lateType || std::strcmp(recent.node->lateType.c_str(), lateType) == 0))
        return *recent.plan;
    std::vector<std::unique_ptr<TypePlans>>& nodes = cache.byClass[meta];
    TypePlans* node = nullptr;
    for (auto& candidate : nodes) {
        if (candidate->hasLateType != (lateType != nullptr)) continue;
        if (lateType && std::strcmp(candidate->lateType.c_str(), lateType) != 0) continue;
        node = candidate.get();
        break;
    }
    if (!node) {
        nodes.push_back(std::make_unique<TypePlans>());
        node = nodes.back().get();
        node->hasLateType = lateType != nullptr;
        if (lateType) node->lateType = lateType;
    }
    auto found = node->byIid.find(iid);
    if (found != node->byIid.end()) {
        recent = {meta, iid, node, found->second.get()};
        return *found->second;
    }
    std::unique_ptr<Plan> made = MakePlan(object, iid);
    const Plan& plan = *made;
    // A plan made while a table or a meta class changed is used once and not kept.
    if (cache.dictionaryGeneration == g_generation && cache.metaGeneration == KyrMetaClassGeneration()) {
        recent = {meta, iid, node, made.get()};
        node->byIid.emplace(iid, std::move(made));
    } else {
        cache.retired.push_back(std::move(made));
    }
    return plan;
}

// Counts the queries replaying a plan, and frees the dropped plans when the last one ends.
struct Replaying {
    Replaying() { ++Plans().running; }
    ~Replaying() {
        PlanCache& cache = Plans();
        if (--cache.running == 0 && !cache.retired.empty()) cache.retired.clear();
    }
};
}  // namespace

void KyrDictionary::AddImplementation(const KyrDictionaryEntry& entry) {
    Changed();
    DictionaryData& data = Data();
    ++data.entriesChanged;
    auto& byIid = data.entries[entry.lateType];
    if (byIid.find(entry.iid) == byIid.end()) data.entryOrder.emplace_back(entry.lateType, entry.iid);
    byIid[entry.iid] = entry;
    if (entry.meta && entry.meta()) {
        KyrMetaClass* meta = entry.meta();
        if (meta->GetClassType() != Implementation) meta->SetExtensionOf(entry.lateType.c_str());
    }
}

void KyrDictionary::DeclareInterface(const char* interfaceName, const KyrIID& iid) {
    Data().interfaces[interfaceName] = iid;
}

void KyrDictionary::AddCreationFunction(const char* className, KyrBaseUnknown* (*create)()) {
    Data().creations[className] = create;
}

void KyrDictionary::AddPreCondition(const char* name, KyrPreCondition condition) {
    Changed();
    Data().preconditions[name] = condition;
}

void KyrDictionary::BindPreCondition(const char* lateType, const KyrIID& iid, const char* preconditionName) {
    Changed();
    DictionaryData& data = Data();
    ++data.entriesChanged;
    auto& byIid = data.entries[lateType];
    auto found = byIid.find(iid);
    if (found != byIid.end()) {
        found->second.precondition = preconditionName;
        return;
    }
    // A late type reached through an extension class that declares it one more it extends gets an entry of its
    // own, so that the precondition guards that late type alone.
    const KyrDictionaryEntry* extended = EntryFor(data, lateType, iid);
    if (!extended) return;
    KyrDictionaryEntry guarded = *extended;
    guarded.lateType = lateType;
    guarded.precondition = preconditionName ? preconditionName : "";
    byIid.emplace(iid, guarded);
    ++data.entriesChanged;
}

void KyrDictionary::SetLateTypeParent(const char* lateType, const char* parent) {
    Changed();
    if (!lateType) return;
    if (parent && *parent)
        Data().parents[lateType] = parent;
    else
        Data().parents.erase(lateType);
}

void KyrDictionary::SetSessionLateTypeParent(const char* lateType, const char* parent) {
    if (!lateType) return;
    DictionaryData& data = Data();
    if (!data.sessionParentsBefore.count(lateType)) {
        auto before = data.parents.find(lateType);
        data.sessionParentsBefore[lateType] = before == data.parents.end() ? std::string() : before->second;
    }
    SetLateTypeParent(lateType, parent);
}

void KyrDictionary::ClearSessionLateTypeParents() {
    DictionaryData& data = Data();
    if (data.sessionParentsBefore.empty()) return;
    std::map<std::string, std::string> before;
    before.swap(data.sessionParentsBefore);
    for (const auto& [lateType, parent] : before) SetLateTypeParent(lateType.c_str(), parent.c_str());
}

std::vector<std::string> KyrDictionary::GetLateTypeChain(const char* lateType) {
    std::vector<std::string> chain;
    if (!lateType) return chain;
    std::string current = lateType;
    DictionaryData& data = Data();
    while (!current.empty() && chain.size() < 64) {
        chain.push_back(current);
        auto parent = data.parents.find(current);
        if (parent == data.parents.end()) break;
        current = parent->second;
    }
    return chain;
}

const KyrDictionaryEntry* KyrDictionary::Find(const char* lateType, const KyrIID& iid) {
    if (!lateType) return nullptr;
    DictionaryData& data = Data();
    auto type = data.entries.find(lateType);
    if (type == data.entries.end()) return nullptr;
    auto entry = type->second.find(iid);
    return entry == type->second.end() ? nullptr : &entry->second;
}

std::vector<KyrDictionaryEntry> KyrDictionary::ListEntries() {
    std::vector<KyrDictionaryEntry> all;
    DictionaryData& data = Data();
    for (auto& key : data.entryOrder) all.push_back(data.entries[key.first][key.second]);
    return all;
}

const KyrIID* KyrDictionary::FindInterface(const char* interfaceName) {
    if (!interfaceName) return nullptr;
    auto found = Data().interfaces.find(std::string_view(interfaceName));
    return found == Data().interfaces.end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string, KyrIID>> KyrDictionary::ListInterfaces() {
    return {Data().interfaces.begin(), Data().interfaces.end()};
}

std::vector<std::string> KyrDictionary::ListCreationFunctions() {
    std::vector<std::string> names;
    for (auto& creation : Data().creations) names.push_back(creation.first);
    return names;
}

KyrPreCondition KyrDictionary::FindPreCondition(const char* name) {
    if (!name) return nullptr;
    auto found = Data().preconditions.find(name);
    return found == Data().preconditions.end() ? nullptr : found->second;
}

KyrBaseUnknown* KyrDictionary::CreateInstance(const char* className) {
    if (!className) return nullptr;
    DictionaryData& data = Data();
    auto creation = data.creations.find(className);
    if (creation != data.creations.end() && creation->second) return creation->second();
    // An implementation class registered under its own name.
    auto type = data.entries.find(className);
    if (type != data.entries.end()) {
        for (auto& entry : type->second)
            if (entry.second.className == className && entry.second.create) return entry.second.create();
    }
    return nullptr;
}

void* KyrDictionaryLookup::Resolve(KyrBaseUnknown* object, const KyrIID& iid, Keeping& keeping) {
    keeping = KeepForGood;
    Replaying replaying;
    const Plan& plan = PlanFor(object, iid);
    if (plan.steps.empty()) keeping = KeepWhileUnchanged;
    for (const Step& step : plan.steps) {
        // A precondition, or a fake's cast (which may look at what the test set), decides at each query.
        if (step.guarded || step.fake) keeping = KeepNot;
        if (step.guarded && step.condition && !step.condition(object)) continue;
        switch (step.action) {
            case Step::None:
                if (keeping == KeepForGood) keeping = KeepWhileUnchanged;
                return nullptr;
            case Step::Entry: {
                void* answer = Answer(object, step, step.cast);
                // A creation that made nothing may make something next time.
                if (!answer) keeping = KeepNot;
                return answer;
            }
            case Step::Derived: {
                void* implementer = Answer(object, step, nullptr);
                if (!implementer) keeping = KeepNot;
                if (void* answer = step.wanted->CastToInterface(static_cast<KyrBaseUnknown*>(implementer)))
                    return answer;
                break;
            }
        }
    }
    if (keeping == KeepForGood) keeping = KeepWhileUnchanged;
    return nullptr;
}

std::atomic<unsigned long> KyrDictionaryLookup::changes{0};

void* KyrDictionary::Resolve(KyrBaseUnknown* object, const KyrIID& iid, bool* cacheable) {
    KyrDictionaryLookup::Keeping keeping = KyrDictionaryLookup::KeepForGood;
    void* answer = KyrDictionaryLookup::Resolve(object, iid, keeping);
    if (cacheable) *cacheable = keeping == KyrDictionaryLookup::KeepForGood;
    return answer;
}

HRESULT KyrDictionary::AttachFake(const char* lateType, const KyrIID& iid, KyrFakeFactory factory,
                                  void* (*cast)(KyrBaseUnknown*), bool replace) {
    Changed();
    if (!lateType || !factory) return E_INVALIDARG;
    if (Find(lateType, iid) && !replace) return E_FAIL;
    DictionaryData& data = Data();
    Fake fake;
    fake.factory = std::move(factory);
    fake.cast = cast;
    fake.replaces = replace;
    std::vector<KyrMetaClass*>& spare = data.spareMetas[lateType];
    if (!spare.empty()) {
        fake.meta = spare.back();
        spare.pop_back();
    } else {
        std::string name = "KyrTestFake#" + std::to_string(++data.fakeSerial);
        // Meta-class names must outlive the process registry: keep them in a stable store.
        static std::vector<std::unique_ptr<std::string>>* names = new std::vector<std::unique_ptr<std::string>>;
        names->push_back(std::make_unique<std::string>(name));
        fake.meta = KyrMetaClass::Create(names->back()->c_str(), CodeExtension, lateType, "KyrHost",
                                         KyrBaseUnknown::MetaObject(), 0);
    }
    // The meta class of a fake replaced in place is not taken again: objects may still hold its extension.
    data.fakes[lateType][iid] = std::move(fake);
    return S_OK;
}

void KyrDictionary::ClearFakes() {
    Changed();
    Data().fakes.clear();
}

void KyrDictionary::ClearFakesOfEndedSession() {
    Changed();
    DictionaryData& data = Data();
    for (auto& [lateType, byInterface] : data.fakes)
        for (auto& [iid, fake] : byInterface)
            if (fake.meta) data.spareMetas[lateType].push_back(fake.meta);
    data.fakes.clear();
}
