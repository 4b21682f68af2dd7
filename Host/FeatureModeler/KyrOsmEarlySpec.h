// The host early object: a feature whose content is a set of named blocks of sparse, typed slots. Its late type
// is its type name ("KyrDrwDimensionEarly"), so library extensions of that type answer on it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KyrIEarlySpec.h"
#include "KyrOsmEarlyEmulator.h"
#include "KyrSpecObject.h"

class KyrOsmEarlySpec : public KyrSpecObject, public KyrIEarlySpec {
    KyrDeclareClass;

  public:
    KyrOsmEarlySpec(const char* type, const char* name);
    ~KyrOsmEarlySpec() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT CreateBlock(const char* catalogue, const char* blockName, int size, int blockCount, int flag) override;
    int HasBlock(const char* blockName) override;
    HRESULT SelectBlock(const char* blockName) override;
    int IsValuated(int kind, int slot) override;
    int GetInt(int slot) override;
    double GetDouble(int slot) override;
    KyrUnicodeString GetString(int slot) override;
    int GetOctet(int slot) override;
    KyrBaseUnknown* GetLink(int slot) override;
    KyrBaseUnknown* GetComponent(int slot) override;
    HRESULT SetInt(int value, int slot) override;
    HRESULT SetDouble(double value, int slot) override;
    HRESULT SetString(const KyrUnicodeString& value, int slot) override;
    HRESULT SetOctet(int value, int slot) override;
    HRESULT SetLink(KyrISpecObject_var value, int slot, int mode, int flag) override;
    HRESULT SetComponent(KyrBaseUnknown_var value, int slot, int mode, int flag) override;
    HRESULT Unvaluate(int kind, int slot) override;
    KyrBaseUnknown* GetOwner() override;
    int GetBlockCount(const char* blockName) override;
    int ListBlocks(KyrListValKyrString& names) override;

    // The attribute-access names are shared with the feature base.
    using KyrSpecObject::GetDouble;
    using KyrSpecObject::GetString;
    using KyrSpecObject::GetLink;
    using KyrSpecObject::GetOctet;
    using KyrSpecObject::IsValuated;
    using KyrSpecObject::SetDouble;
    using KyrSpecObject::SetLink;
    using KyrSpecObject::SetOctet;
    using KyrSpecObject::SetString;

    // The early catalogues whose blocks CreateBlock accepts ("BasicEasy" is known from the start).
    static void AddEarlyCatalogue(const char* catalogue);
    static bool IsEarlyCatalogue(const char* catalogue);

    void ReleaseContents() override;
    std::unique_ptr<SavedData> SaveData() const override;
    bool RestoreData(const SavedData& saved) override;
    // The position of a slot kind in a block's slot index, -1 for a kind early objects do not store.
    static constexpr int KindPosition(int kind) {
        switch (kind) {
            case KyrSpecKindInteger:
                return 0;
            case KyrSpecKindDouble:
                return 1;
            case KyrSpecKindString:
                return 2;
            case KyrSpecKindEarlyOctet:
                return 3;
            case KyrSpecKindLink:
                return 4;
            case KyrSpecKindComponent:
                return 5;
            default:
                return -1;
        }
    }

    // Calls a hook of the emulator registered for the object's type, if any.
    void RunEmulator(void (KyrOsmEarlyEmulator::*hook)(KyrBaseUnknown*));

  protected:
    void CollectValues(std::vector<KyrSpecValue*>& values) override;
    void ForgetComponent(KyrSpecObject* child) override;
    void OnRemove() override;
    void BeforeUpdate() override;
    void BeforeIsUpToDate() override;
    void AfterSetUpToDate() override;

  private:
    // The slots of a block by kind and number, pointing into the block's maps (whose nodes stay where they are
    // until taken out). Built on first access; a copied block builds its own anew.
    struct SlotIndex {
        static constexpr int Kinds = 6;
        static constexpr int MaxSlot = 4096;  // slots above are looked up in the maps
        SlotIndex() = default;
        SlotIndex(const SlotIndex&) {}
        SlotIndex& operator=(const SlotIndex&) {
            Clear();
            return *this;
        }
        SlotIndex(SlotIndex&&) noexcept = default;
        SlotIndex& operator=(SlotIndex&&) noexcept = default;
        void Clear() {
            built = false;
            for (auto& slots : bySlot) slots.clear();
        }
        bool built = false;
        std::vector<KyrSpecValue*> bySlot[Kinds];  // by kind position, then slot number
    };
    struct Block {
        std::string name, catalogue;
        int size = 0, count = 0;
        std::map<int, std::map<int, KyrSpecValue>> slots;  // by kind code, then slot
        SlotIndex index;
    };
    // The current block's stored value of that kind at slot (valued or not), or null (no block, bad slot or
    // kind, never written).
    KyrSpecValue* Stored(int kind, int slot) {
        const int position = KindPosition(kind);
        if (_current >= 0 && position >= 0 && slot >= 1) {
            const SlotIndex& index = _blocks[_current].index;
            if (index.built) {
                const std::vector<KyrSpecValue*>& slots = index.bySlot[position];
                if (static_cast<size_t>(slot) < slots.size()) return slots[slot];
                if (slot <= SlotIndex::MaxSlot) return nullptr;
            }
        }
        return StoredSlow(kind, slot);
    }
    // The same, building the block's index first (or looking a slot above the index up in the maps).
    KyrSpecValue* StoredSlow(int kind, int slot);
    // The current block's value of that kind at slot, or null (no block, bad slot, never written).
    KyrSpecValue* Read(int kind, int slot) {
        KyrSpecValue* value = Stored(kind, slot);
        return value && value->valued ? value : nullptr;
    }
    // The current block's value to write, or null with E_FAIL (no block) or E_INVALIDARG (slot below 1). A slot
    // already made is answered here; the rest (refusals, a slot to make) goes to WriteSlotSlow.
    KyrSpecValue* WriteSlot(int kind, int slot, HRESULT* status) {
        if (_current >= 0 && !IsRemoved() && slot >= 1 && KindPosition(kind) >= 0) {
            if (KyrSpecValue* stored = Stored(kind, slot)) {
                *status = S_OK;
                return stored;
            }
        }
        return WriteSlotSlow(kind, slot, status);
    }
    KyrSpecValue* WriteSlotSlow(int kind, int slot, HRESULT* status);
    // Writes a plain value through fill and valuates it.
    template <class Fill>
    HRESULT WriteValue(int kind, int slot, Fill&& fill) {
        HRESULT hr;
        KyrSpecValue* stored = WriteSlot(kind, slot, &hr);
        if (!stored) return hr;
        fill(*stored);
        stored->valued = true;
        return S_OK;
    }
    // The block a name was last selected by at that address; the block's own name confirms it before use (the
    // text there may have changed, the blocks been replaced).
    struct NameHint {
        const char* name = nullptr;
        size_t offset = 0;  // of the block in _blocks' storage, in bytes: checked against its end as it stands
        int block = 0;      // its index
    };
    // Room for the block names a dimension build passes (a few dozen texts): fewer of them share a place.
    static constexpr size_t NameHints = 64;
    static size_t HintSlot(const char* name) {
        const auto address = reinterpret_cast<std::uintptr_t>(name);
        return ((address >> 3) ^ (address >> 8)) % NameHints;
    }
    HRESULT SelectBlockByScan(const char* blockName);
    static void BuildIndex(Block& block);
    static void IndexSlot(Block& block, int kind, int slot, KyrSpecValue* value);
    // Drops every block's slot index: called whenever slots are taken out or blocks replaced in place.
    void ForgetFound() {
        for (Block& block : _blocks) block.index.Clear();
    }
    std::vector<Block> _blocks;
    int _current = -1;  // index in _blocks, -1 for none
    NameHint _nameHints[NameHints];
    friend struct KyrSpecSavedAccess;
    friend class KyrSpecCopyEngine;  // copy and paste copies every block and slot
};
