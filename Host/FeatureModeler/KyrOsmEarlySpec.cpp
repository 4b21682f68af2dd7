#include "KyrOsmEarlySpec.h"

#include <cstring>
#include <mutex>
#include <set>

#include "KyrOsmEarlyEmulator.h"
#include "KyrSpecContainer.h"

KyrImplementClass(KyrOsmEarlySpec, Implementation, KyrSpecObject, KyrNull);

namespace {
std::mutex g_catalogueLock;
std::set<std::string>& Catalogues() {
    static auto* catalogues = new std::set<std::string>{"BasicEasy"};  // lives to process end
    return *catalogues;
}
bool IsSlotKind(int kind) {
    return KyrOsmEarlySpec::KindPosition(kind) >= 0;
}
}  // namespace

void KyrOsmEarlySpec::AddEarlyCatalogue(const char* catalogue) {
    if (!catalogue || !*catalogue) return;
    std::lock_guard<std::mutex> guard(g_catalogueLock);
    Catalogues().insert(catalogue);
}

bool KyrOsmEarlySpec::IsEarlyCatalogue(const char* catalogue) {
    if (!catalogue) return false;
    std::lock_guard<std::mutex> guard(g_catalogueLock);
    return Catalogues().count(catalogue) != 0;
}

KyrOsmEarlySpec::KyrOsmEarlySpec(const char* type, const char* name) : KyrSpecObject(type, name) {}

KyrOsmEarlySpec::~KyrOsmEarlySpec() {
    for (Block& block : _blocks)
        for (auto& kind : block.slots)
            for (auto& slot : kind.second) ClearValue(slot.second);
}

void* KyrOsmEarlySpec::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIEarlySpec) return static_cast<KyrIEarlySpec*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrOsmEarlySpec::CreateBlock(const char* catalogue, const char* blockName, int size, int blockCount, int) {
    if (!catalogue || !blockName || !*blockName || blockCount < 1 || size < 0) return E_INVALIDARG;
    if (!IsEarlyCatalogue(catalogue)) return E_FAIL;
    for (size_t i = 0; i < _blocks.size(); ++i) {
        if (_blocks[i].name == blockName) {
            _current = static_cast<int>(i);
            return S_FALSE;
        }
    }
    Block block;
    block.name = blockName;
    block.catalogue = catalogue;
    block.size = size;
    block.count = blockCount;
    // The indexes of the blocks held point into their maps, which keep their nodes as the blocks move.
    _blocks.push_back(std::move(block));
    _current = static_cast<int>(_blocks.size()) - 1;
    return S_OK;
}

int KyrOsmEarlySpec::HasBlock(const char* blockName) {
    if (!blockName) return 0;
    // The name's length once, then only the blocks of that length compared.
    const size_t length = std::strlen(blockName);
    for (Block& block : _blocks)
        if (block.name.size() == length && std::memcmp(block.name.data(), blockName, length) == 0) return 1;
    return 0;
}

HRESULT KyrOsmEarlySpec::SelectBlock(const char* blockName) {
    // Callers mostly pass the same texts again: the block found last by that address, if it still bears the name.
    const NameHint& hint = _nameHints[HintSlot(blockName)];
    if (hint.name == blockName && blockName) {
        const char* const first = reinterpret_cast<const char*>(_blocks.data());
        const char* const end = reinterpret_cast<const char*>(_blocks.data() + _blocks.size());
        if (hint.offset < static_cast<size_t>(end - first)) {
            const Block& block = *reinterpret_cast<const Block*>(first + hint.offset);
            if (std::strcmp(block.name.c_str(), blockName) == 0) {
                _current = hint.block;
                return S_OK;
            }
        }
    }
    return SelectBlockByScan(blockName);
}

HRESULT KyrOsmEarlySpec::SelectBlockByScan(const char* blockName) {
    const int selected = _current;
    _current = -1;
    if (!blockName) return E_INVALIDARG;
    const size_t length = std::strlen(blockName);
    NameHint& hint = _nameHints[HintSlot(blockName)];
    // Block names are unique: a read or write usually selects again the block already selected.
    if (selected >= 0 && static_cast<size_t>(selected) < _blocks.size()) {
        const std::string& name = _blocks[selected].name;
        if (name.size() == length && std::memcmp(name.data(), blockName, length) == 0) {
            _current = selected;
            hint = {blockName, static_cast<size_t>(selected) * sizeof(Block), selected};
            return S_OK;
        }
    }
    for (size_t i = 0; i < _blocks.size(); ++i) {
        const std::string& name = _blocks[i].name;
        if (name.size() == length && std::memcmp(name.data(), blockName, length) == 0) {
            _current = static_cast<int>(i);
            hint = {blockName, i * sizeof(Block), static_cast<int>(i)};
            return S_OK;
        }
    }
    return E_FAIL;
}

int KyrOsmEarlySpec::GetBlockCount(const char* blockName) {
    if (!blockName) return 0;
    for (Block& block : _blocks)
        if (block.name == blockName) return block.count;
    return 0;
}

int KyrOsmEarlySpec::ListBlocks(KyrListValKyrString& names) {
    for (Block& block : _blocks) names.Append(KyrString(block.name));
    return static_cast<int>(_blocks.size());
}

void KyrOsmEarlySpec::IndexSlot(Block& block, int kind, int slot, KyrSpecValue* value) {
    const int position = KindPosition(kind);
    if (position < 0 || slot < 1 || slot > SlotIndex::MaxSlot) return;
    std::vector<KyrSpecValue*>& slots = block.index.bySlot[position];
    if (static_cast<size_t>(slot) >= slots.size()) slots.resize(slot + 1, nullptr);
    slots[slot] = value;
}

void KyrOsmEarlySpec::BuildIndex(Block& block) {
    block.index.Clear();
    for (auto& [kind, slots] : block.slots)
        for (auto& [slot, value] : slots) IndexSlot(block, kind, slot, &value);
    block.index.built = true;
}

KyrSpecValue* KyrOsmEarlySpec::StoredSlow(int kind, int slot) {
    if (_current < 0 || slot < 1) return nullptr;
    const int position = KindPosition(kind);
    if (position < 0) return nullptr;
    Block& block = _blocks[_current];
    if (slot <= SlotIndex::MaxSlot) {
        if (!block.index.built) BuildIndex(block);
        const std::vector<KyrSpecValue*>& slots = block.index.bySlot[position];
        return static_cast<size_t>(slot) < slots.size() ? slots[slot] : nullptr;
    }
    auto ofKind = block.slots.find(kind);
    if (ofKind == block.slots.end()) return nullptr;
    auto found = ofKind->second.find(slot);
    return found == ofKind->second.end() ? nullptr : &found->second;
}

KyrSpecValue* KyrOsmEarlySpec::WriteSlotSlow(int kind, int slot, HRESULT* status) {
    *status = E_FAIL;
    if (_current < 0 || IsRemoved()) return nullptr;
    *status = E_INVALIDARG;
    if (slot < 1 || !IsSlotKind(kind)) return nullptr;
    *status = S_OK;
    if (KyrSpecValue* stored = Stored(kind, slot)) return stored;
    Block& block = _blocks[_current];
    KyrSpecValue* made = &block.slots[kind][slot];
    if (block.index.built) IndexSlot(block, kind, slot, made);
    return made;
}

int KyrOsmEarlySpec::IsValuated(int kind, int slot) {
    KyrSpecValue* value = Read(kind, slot);
    if (!value) return 0;
    if (kind == KyrSpecKindLink) {
        KyrBaseUnknown* target = ReadLink(*value);
        if (!target) return 0;
        target->Release();
    }
    return 1;
}

int KyrOsmEarlySpec::GetInt(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindInteger, slot);
    return value ? value->i : 0;
}

double KyrOsmEarlySpec::GetDouble(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindDouble, slot);
    return value ? value->d : 0.0;
}

KyrUnicodeString KyrOsmEarlySpec::GetString(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindString, slot);
    return value ? value->s : KyrUnicodeString();
}

int KyrOsmEarlySpec::GetOctet(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindEarlyOctet, slot);
    return value ? value->i : 0;
}

KyrBaseUnknown* KyrOsmEarlySpec::GetLink(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindLink, slot);
    return value ? ReadLink(*value) : nullptr;
}

KyrBaseUnknown* KyrOsmEarlySpec::GetComponent(int slot) {
    KyrSpecValue* value = Read(KyrSpecKindComponent, slot);
    if (!value || !value->component) return nullptr;
    value->component->AddRef();
    return value->component.get();
}

HRESULT KyrOsmEarlySpec::SetInt(int value, int slot) {
    return WriteValue(KyrSpecKindInteger, slot, [&](KyrSpecValue& stored) { stored.i = value; });
}

HRESULT KyrOsmEarlySpec::SetDouble(double value, int slot) {
    return WriteValue(KyrSpecKindDouble, slot, [&](KyrSpecValue& stored) { stored.d = value; });
}

HRESULT KyrOsmEarlySpec::SetString(const KyrUnicodeString& value, int slot) {
    return WriteValue(KyrSpecKindString, slot, [&](KyrSpecValue& stored) { stored.s = value; });
}

HRESULT KyrOsmEarlySpec::SetOctet(int value, int slot) {
    return WriteValue(KyrSpecKindEarlyOctet, slot, [&](KyrSpecValue& stored) { stored.i = value & 0xFF; });
}

HRESULT KyrOsmEarlySpec::SetLink(KyrISpecObject_var value, int slot, int, int) {
    HRESULT hr;
    KyrSpecValue* stored = WriteSlot(KyrSpecKindLink, slot, &hr);
    if (!stored) return hr;
    ClearValue(*stored);
    if (value) {
        stored->link.Set(value.get());
        stored->valued = true;
    }
    return S_OK;
}

HRESULT KyrOsmEarlySpec::SetComponent(KyrBaseUnknown_var value, int slot, int, int) {
    HRESULT hr;
    if (_current < 0 || IsRemoved()) return E_FAIL;
    if (slot < 1) return E_INVALIDARG;
    // Test a refusal before the slot is made, so that a refused write leaves the slot as it was.
    auto& slots = _blocks[_current].slots[KyrSpecKindComponent];
    bool existed = slots.count(slot) != 0;
    KyrSpecValue* stored = WriteSlot(KyrSpecKindComponent, slot, &hr);
    if (!stored) return hr;
    hr = StoreComponent(*stored, value.get());
    if (FAILED(hr) && !existed) {
        ForgetFound();
        slots.erase(slot);
    }
    return hr;
}

HRESULT KyrOsmEarlySpec::Unvaluate(int kind, int slot) {
    if (_current < 0) return E_FAIL;
    if (slot < 1 || !IsSlotKind(kind)) return E_INVALIDARG;
    auto& slots = _blocks[_current].slots;
    auto ofKind = slots.find(kind);
    if (ofKind == slots.end()) return S_OK;
    auto found = ofKind->second.find(slot);
    if (found == ofKind->second.end()) return S_OK;
    ClearValue(found->second);
    ForgetFound();
    ofKind->second.erase(found);
    return S_OK;
}

KyrBaseUnknown* KyrOsmEarlySpec::GetOwner() {
    return GetFather();
}

void KyrOsmEarlySpec::CollectValues(std::vector<KyrSpecValue*>& values) {
    KyrSpecObject::CollectValues(values);
    for (Block& block : _blocks)
        for (auto& kind : block.slots)
            for (auto& slot : kind.second) values.push_back(&slot.second);
}

void KyrOsmEarlySpec::ForgetComponent(KyrSpecObject* child) {
    KyrSpecObject::ForgetComponent(child);
    ForgetFound();
    for (Block& block : _blocks) {
        auto ofKind = block.slots.find(KyrSpecKindComponent);
        if (ofKind == block.slots.end()) continue;
        std::erase_if(ofKind->second, [child](const auto& slot) {
            return slot.second.component && slot.second.component->GetImpl() == child;
        });
    }
}

void KyrOsmEarlySpec::ReleaseContents() {
    KyrSpecObject::ReleaseContents();
    ForgetFound();
    _blocks.clear();
    _current = -1;
}

void KyrOsmEarlySpec::RunEmulator(void (KyrOsmEarlyEmulator::*hook)(KyrBaseUnknown*)) {
    if (KyrOsmEarlyEmulator* emulator = KyrOsmEarlyEmulator::Find(Type().c_str()))
        (emulator->*hook)(static_cast<KyrIEarlySpec*>(this));
}

void KyrOsmEarlySpec::OnRemove() {
    RunEmulator(&KyrOsmEarlyEmulator::OnRemove);
}
void KyrOsmEarlySpec::BeforeUpdate() {
    RunEmulator(&KyrOsmEarlyEmulator::BeforeUpdate);
}
void KyrOsmEarlySpec::BeforeIsUpToDate() {
    RunEmulator(&KyrOsmEarlyEmulator::BeforeIsUpToDate);
}
void KyrOsmEarlySpec::AfterSetUpToDate() {
    RunEmulator(&KyrOsmEarlyEmulator::AfterSetUpToDate);
}

KyrIEarlySpec_var KyrCreateEarlySpec(const char* type, const char* name, KyrBaseUnknown* container) {
    if (!type || !*type) return nullptr;
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container);
    if (!holder) return nullptr;
    auto* made = new KyrOsmEarlySpec(type, name);
    KyrIEarlySpec_var early = KyrAdopt(static_cast<KyrIEarlySpec*>(made));
    holder->AddFeature(made);
    made->RunEmulator(&KyrOsmEarlyEmulator::InitBlocks);
    return early;
}
