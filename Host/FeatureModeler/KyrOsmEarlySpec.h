// The host early object: a feature whose content is a set of named blocks of sparse, typed slots. Its late type
// is its type name ("KyrDrwDimensionEarly"), so library extensions of that type answer on it.
#pragma once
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
    struct Block {
        std::string name, catalogue;
        int size = 0, count = 0;
        std::map<int, std::map<int, KyrSpecValue>> slots;  // by kind code, then slot
    };
    // The current block's value of that kind at slot, or null (no block, bad slot, never written).
    KyrSpecValue* Read(int kind, int slot);
    // The current block's value to write, or null with E_FAIL (no block) or E_INVALIDARG (slot below 1).
    KyrSpecValue* WriteSlot(int kind, int slot, HRESULT* status);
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
    // The slot found last (a read usually asks again what a valuation test just asked): its block, kind, slot
    // and value. Slots stay where they are until one is taken out, which forgets it.
    struct FoundSlot {
        int block = -1, kind = 0, slot = 0;
        KyrSpecValue* value = nullptr;
    };
    void ForgetFound() { _found = FoundSlot(); }
    std::vector<Block> _blocks;
    int _current = -1;  // index in _blocks, -1 for none
    friend struct KyrSpecSavedAccess;
    friend class KyrSpecCopyEngine;  // copy and paste copies every block and slot
    FoundSlot _found;
};
