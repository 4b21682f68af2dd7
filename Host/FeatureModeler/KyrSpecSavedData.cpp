// The stored data of features as the session's undo keeps them, and the features' part of a marked change.
#include <cmath>
#include <set>
#include <typeinfo>

#include "KyrOmbSessionRecorder.h"
#include "KyrOsmEarlySpec.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"

namespace {
// One stored value: its plain value and link as stored, its component held weakly.
struct SavedValue {
    KyrSpecValue plain;  // without its component
    KyrBaseUnknown_WR component;
};

SavedValue Save(const KyrSpecValue& value) {
    SavedValue saved{value, KyrBaseUnknown_WR(value.component.get())};
    saved.plain.component = nullptr;
    return saved;
}

bool Same(const SavedValue& saved, const KyrSpecValue& value) {
    const KyrSpecValue& plain = saved.plain;
    const bool sameDouble = plain.d == value.d || (std::isnan(plain.d) && std::isnan(value.d));
    return plain.valued == value.valued && plain.i == value.i && sameDouble && plain.s == value.s &&
           plain.link.Raw() == value.link.Raw() && saved.component.Raw() == value.component.get();
}

KyrSpecValue Restored(const SavedValue& saved) {
    KyrSpecValue value = saved.plain;
    value.component = saved.component.Get();
    return value;
}

struct SavedAttribute {
    std::string name;
    int kind = 0, elementKind = 0, quality = 0;
    bool local = false;
    std::vector<SavedValue> values;
};

struct SavedBlock {
    std::string name, catalogue;
    int size = 0, count = 0;
    std::map<int, std::map<int, SavedValue>> slots;
};

class SavedFeatureData : public KyrSpecObject::SavedData {
public:
    std::vector<SavedAttribute> attributes;
};

class SavedEarlyData : public SavedFeatureData {
public:
    std::vector<SavedBlock> blocks;
    int current = -1;
};

template <class Saved, class Held>
bool SameValues(const std::vector<Saved>& saved, const std::vector<Held>& held) {
    if (saved.size() != held.size()) return false;
    for (size_t i = 0; i < saved.size(); ++i)
        if (!Same(saved[i], held[i])) return false;
    return true;
}
}  // namespace

// What saving and restoring reach of a feature's and an early object's own storage.
struct KyrSpecSavedAccess {
    static void SaveAttributes(const KyrSpecObject& feature, SavedFeatureData& data) {
        for (const KyrSpecObject::Attribute& attribute : feature._attributes) {
            SavedAttribute saved{attribute.name, attribute.kind, attribute.elementKind, attribute.quality,
                                 attribute.local, {}};
            for (const KyrSpecValue& value : attribute.values) saved.values.push_back(Save(value));
            data.attributes.push_back(std::move(saved));
        }
    }
    static void SaveBlocks(const KyrOsmEarlySpec& early, SavedEarlyData& data) {
        for (const KyrOsmEarlySpec::Block& block : early._blocks) {
            SavedBlock saved{block.name, block.catalogue, block.size, block.count, {}};
            for (const auto& [kind, slots] : block.slots)
                for (const auto& [slot, value] : slots) saved.slots[kind][slot] = Save(value);
            data.blocks.push_back(std::move(saved));
        }
        data.current = early._current;
    }

    static bool SameAttributes(const KyrSpecObject& feature, const SavedFeatureData& data) {
        if (data.attributes.size() != feature._attributes.size()) return false;
        for (size_t a = 0; a < data.attributes.size(); ++a) {
            const SavedAttribute& saved = data.attributes[a];
            const KyrSpecObject::Attribute& held = feature._attributes[a];
            if (saved.name != held.name || saved.kind != held.kind || saved.elementKind != held.elementKind ||
                saved.quality != held.quality || saved.local != held.local || !SameValues(saved.values, held.values))
                return false;
        }
        return true;
    }
    static bool SameBlocks(const KyrOsmEarlySpec& early, const SavedEarlyData& data) {
        if (data.current != early._current || data.blocks.size() != early._blocks.size()) return false;
        for (size_t b = 0; b < data.blocks.size(); ++b) {
            const SavedBlock& saved = data.blocks[b];
            const KyrOsmEarlySpec::Block& held = early._blocks[b];
            if (saved.name != held.name || saved.catalogue != held.catalogue || saved.size != held.size ||
                saved.count != held.count || saved.slots.size() != held.slots.size())
                return false;
            for (const auto& [kind, slots] : saved.slots) {
                auto heldKind = held.slots.find(kind);
                if (heldKind == held.slots.end() || heldKind->second.size() != slots.size()) return false;
                for (const auto& [slot, value] : slots) {
                    auto heldSlot = heldKind->second.find(slot);
                    if (heldSlot == heldKind->second.end() || !Same(value, heldSlot->second)) return false;
                }
            }
        }
        return true;
    }

    static void PutAttributes(KyrSpecObject& feature, const SavedFeatureData& data) {
        std::vector<KyrSpecObject::Attribute> attributes;
        for (const SavedAttribute& saved : data.attributes) {
            KyrSpecObject::Attribute attribute;
            attribute.name = saved.name;
            attribute.kind = saved.kind;
            attribute.elementKind = saved.elementKind;
            attribute.quality = saved.quality;
            attribute.local = saved.local;
            for (const SavedValue& value : saved.values) attribute.values.push_back(Restored(value));
            attributes.push_back(std::move(attribute));
        }
        feature._attributes = std::move(attributes);
        feature.AttributesChanged();
    }
    static void PutBlocks(KyrOsmEarlySpec& early, const SavedEarlyData& data) {
        std::vector<KyrOsmEarlySpec::Block> blocks;
        for (const SavedBlock& saved : data.blocks) {
            KyrOsmEarlySpec::Block block;
            block.name = saved.name;
            block.catalogue = saved.catalogue;
            block.size = saved.size;
            block.count = saved.count;
            for (const auto& [kind, slots] : saved.slots)
                for (const auto& [slot, value] : slots) block.slots[kind][slot] = Restored(value);
            blocks.push_back(std::move(block));
        }
        early._blocks = std::move(blocks);
        early._current = data.current;
        early.ForgetFound();  // the slot it found last went with the blocks replaced
    }

    // The components the feature holds, by host feature.
    static std::set<KyrSpecObject*> Components(KyrSpecObject& feature) {
        std::vector<KyrSpecValue*> values;
        feature.CollectValues(values);
        std::set<KyrSpecObject*> components;
        for (KyrSpecValue* value : values)
            if (KyrSpecObject* child = KyrSpecObject::FromComponent(value->component)) components.insert(child);
        return components;
    }
    // Components let go lose the feature as father; those held again (or still) have it.
    static void Refather(KyrSpecObject& feature, const std::set<KyrSpecObject*>& before) {
        const std::set<KyrSpecObject*> after = Components(feature);
        for (KyrSpecObject* child : before)
            if (!after.count(child) && child->Father() == &feature) child->_father.Set(nullptr);
        for (KyrSpecObject* child : after) child->_father.Set(static_cast<KyrISpecObject*>(&feature));
    }
};

std::unique_ptr<KyrSpecObject::SavedData> KyrSpecObject::SaveData() const {
    auto data = std::make_unique<SavedFeatureData>();
    KyrSpecSavedAccess::SaveAttributes(*this, *data);
    return data;
}

bool KyrSpecObject::RestoreData(const SavedData& saved) {
    if (typeid(saved) != typeid(SavedFeatureData)) return false;
    const auto& data = static_cast<const SavedFeatureData&>(saved);
    if (KyrSpecSavedAccess::SameAttributes(*this, data)) return false;
    const std::set<KyrSpecObject*> before = KyrSpecSavedAccess::Components(*this);
    KyrSpecSavedAccess::PutAttributes(*this, data);
    KyrSpecSavedAccess::Refather(*this, before);
    return true;
}

std::unique_ptr<KyrSpecObject::SavedData> KyrOsmEarlySpec::SaveData() const {
    auto data = std::make_unique<SavedEarlyData>();
    KyrSpecSavedAccess::SaveAttributes(*this, *data);
    KyrSpecSavedAccess::SaveBlocks(*this, *data);
    return data;
}

bool KyrOsmEarlySpec::RestoreData(const SavedData& saved) {
    if (typeid(saved) != typeid(SavedEarlyData)) return false;
    const auto& data = static_cast<const SavedEarlyData&>(saved);
    if (KyrSpecSavedAccess::SameAttributes(*this, data) && KyrSpecSavedAccess::SameBlocks(*this, data)) return false;
    const std::set<KyrSpecObject*> before = KyrSpecSavedAccess::Components(*this);
    KyrSpecSavedAccess::PutAttributes(*this, data);
    KyrSpecSavedAccess::PutBlocks(*this, data);
    KyrSpecSavedAccess::Refather(*this, before);
    return true;
}

namespace {
// The features' part of a marked change: the stored data of every feature of the session's documents, in the
// order of documents, containers and features.
class SavedFeatures : public KyrOmbSavedContent {
public:
    void Restore(std::vector<KyrBaseUnknown_var>& restored) override {
        for (auto& [held, data] : features) {
            KyrSpecObject* feature = KyrSpecObject::FromComponent(held.Raw());
            // A feature removed since is not brought back.
            if (!feature || feature->IsRemoved()) continue;
            if (feature->RestoreData(*data)) restored.emplace_back(static_cast<KyrISpecObject*>(feature));
        }
    }
    std::vector<std::pair<KyrBaseUnknown_WR, std::unique_ptr<KyrSpecObject::SavedData>>> features;
};

std::unique_ptr<KyrOmbSavedContent> SaveFeatures() {
    auto saved = std::make_unique<SavedFeatures>();
    for (KyrSpecDocument* document : KyrSpecDocument::SessionDocuments())
        for (const auto& container : document->Containers())
            for (const KyrBaseUnknown_var& held : container->Features()) {
                KyrSpecObject* feature = KyrSpecObject::FromComponent(held.get());
                if (!feature || feature->IsRemoved()) continue;
                saved->features.emplace_back(KyrBaseUnknown_WR(held.get()), feature->SaveData());
            }
    return saved;
}

const bool g_featuresRecorded = (KyrOmbSessionRecorder::AddRecordedContent(&SaveFeatures), true);
}  // namespace
