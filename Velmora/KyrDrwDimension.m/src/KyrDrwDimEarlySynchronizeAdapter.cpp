#include "KyrDrwDimEarlySynchronizeAdapter.h"

#include <algorithm>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDimStoredWrites.h"
#include "KyrDrwDimEarlyBlocks.h"
#include "KyrError.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimEarlySynchronizeAdapter, CacheExtension, KyrISpecSynchronize, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimEarlySynchronizeAdapter");

// A gap list keeps four doubles per gap from its GapPointList slot on, up to eight gaps.
constexpr int kGapDoubles = 4;
constexpr int kMaxGaps = 8;

// Answers whether the object has the block and it is now selected; creates it first when allowed.
bool SelectEarlyBlock(const KyrIEarlySpec_var& early, const KyrUnicodeString& blockName, bool createIfMissing) {
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return false;
    if (early->HasBlock(blockName.ConvertToChar())) {
        early->SelectBlock(blockName.ConvertToChar());
        return true;
    }
    if (!createIfMissing) return false;
    KyrDrwCreateDimEarlyBlock(early, blockName);
    return SelectEarlyBlock(early, blockName, false);
}

// Copies slots first..last of one value type; each copy is guarded on its own, so one failing slot does not stop
// the others.
template <class Copy>
void CopySlots(int last, Copy&& copy) {
    for (int slot = 1; slot <= last; ++slot) KyrGuarded([&] { copy(slot); });
}

// The doubles to copy in a block: the table's count, or for a gap list the doubles of all its gaps.
int DoublesToCopy(const KyrDimEarlyAttrTable& table, const KyrIEarlySpec_var& reference) {
    int count = table.GetNbDoubles();
    if (&table != &ExtensionLineGapBlock) return count;
    const int nbGap = std::clamp(reference->GetInt(ExtensionLineGapBlock.NbGap().SlotIndex), 0, kMaxGaps);
    return std::max(count, ExtensionLineGapBlock.GapPointList().SlotIndex - 1 + kGapDoubles * nbGap);
}

void SynchronizeSubObjects(const KyrDimEarlyAttrTable& table, const KyrIEarlySpec_var& target) {
    for (int slot = 1; slot <= table.GetNbComponents(); ++slot) {
        KyrBaseUnknown* component = target->GetComponent(slot);
        if (!component) continue;
        KyrISpecSynchronize_var synchronize(component);
        component->Release();
        if (synchronize) synchronize->Synchronize();
    }
}

void CopyBlock(const KyrDimEarlyAttrTable& table, const KyrIEarlySpec_var& reference, const KyrIEarlySpec_var& target) {
    // The copy writes values a build may keep (type, creation type, style version): it is told.
    if (&table == &DimensionInstanceBlock || &table == &DimensionStyleBlock) KyrDimStoredWrites::Written();
    CopySlots(table.GetNbIntegers(), [&](int slot) { target->SetInt(reference->GetInt(slot), slot); });
    CopySlots(DoublesToCopy(table, reference), [&](int slot) { target->SetDouble(reference->GetDouble(slot), slot); });
    CopySlots(table.GetNbStrings(), [&](int slot) {
        KyrUnicodeString text = reference->GetString(slot);
        target->SetString(text, slot);
    });
    CopySlots(table.GetNbOctets(), [&](int slot) { target->SetOctet(reference->GetOctet(slot), slot); });
}
}  // namespace

HRESULT KyrDrwDimEarlySynchronizeAdapter::PrepareSynchronize() {
    return S_OK;
}

HRESULT KyrDrwDimEarlySynchronizeAdapter::Synchronize() {
    KyrISpecObject_var targetFeature(this);
    if (!KyrCheckPointer(targetFeature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIEarlySpec_var target(this);
    if (!KyrCheckPointer(target.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject* rawReference = targetFeature->GetReference();
    if (!rawReference) return S_OK;
    KyrIEarlySpec_var reference(rawReference);
    rawReference->Release();
    if (!KyrCheckPointer(reference.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrListValKyrUnicodeString blockNames;
    KyrRawCollPV tables;
    GetBlocksToSynchronize(blockNames, tables);
    for (int position = 1; position <= blockNames.Size(); ++position) {
        const KyrUnicodeString& blockName = blockNames[position];
        const char* name = blockName.ConvertToChar();
        if (!reference->HasBlock(name)) continue;
        reference->SelectBlock(name);
        if (target->HasBlock(name)) {
            target->SelectBlock(name);
        } else {
            KyrDrwCreateDimEarlyBlock(target, blockName);
            if (!SelectEarlyBlock(target, blockName, false)) continue;
        }
        const auto* table =
            position <= tables.Size() ? static_cast<const KyrDimEarlyAttrTable*>(tables[position]) : nullptr;
        if (!table) continue;
        SynchronizeSubObjects(*table, target);
        CopyBlock(*table, reference, target);
    }
    return S_OK;
}
