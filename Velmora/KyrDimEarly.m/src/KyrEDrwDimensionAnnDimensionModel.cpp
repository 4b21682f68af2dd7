#include "KyrEDrwDimensionAnnDimensionModel.h"

#include <cstring>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDimStoredWrites.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrEDrwDimensionAnnDimensionModel, DataExtension, KyrIAnnDimensionModel, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDimEarly.m\\src\\KyrEDrwDimensionAnnDimensionModel");

// Where the blocks of a structure live: the early object, and the block name chosen by a main/dual or left/right
// flag (a structure with one block names it twice).
struct BlockPlace {
    KyrEDrwDimensionAnnDimensionModel::EarlyObject early;
    const char* first;
    const char* second;
    const char* Name(int flag) const { return flag ? first : second; }
};
#define KYR_DIMMODEL_PLACE(Structure, EarlyObject, FirstBlock, SecondBlock, ...) \
    constexpr BlockPlace k##Structure = {KyrEDrwDimensionAnnDimensionModel::EarlyObject, FirstBlock, SecondBlock};
KYR_DIMEARLY_STRUCTURES(KYR_DIMMODEL_PLACE)

// Host attribute-kind codes of the slot test, per value form.
constexpr int KindCode(const int&) {
    return 28;
}
constexpr int KindCode(const double&) {
    return 7;
}
constexpr int KindCode(const KyrUnicodeString&) {
    return 18;
}
constexpr int KindCode(const unsigned char&) {
    return 10;
}
constexpr int KindCode(KyrBaseUnknown* const&) {
    return 26;
}

void ReadSlot(KyrIEarlySpec* early, int slot, int& out) {
    out = early->GetInt(slot);
}
void ReadSlot(KyrIEarlySpec* early, int slot, double& out) {
    out = early->GetDouble(slot);
}
void ReadSlot(KyrIEarlySpec* early, int slot, unsigned char& out) {
    out = early->GetOctet(slot);
}
void ReadSlot(KyrIEarlySpec* early, int slot, KyrUnicodeString& out) {
    out = early->GetString(slot);
}
void ReadSlot(KyrIEarlySpec* early, int slot, KyrBaseUnknown*& out) {
    out = early->GetComponent(slot);
}

// Selects the block a Get reads. A block the early object lacks holds no value: the Get answers S_FALSE rather
// than test a slot of whatever block the host may have left current.
bool SelectForRead(KyrIEarlySpec* early, const char* block) {
    return SUCCEEDED(early->SelectBlock(block));
}

// The common read: select the block, test the slot, read it.
template <class T>
HRESULT ReadEarly(KyrIEarlySpec* early, const char* block, int slot, T& out) {
    if (!KyrCheckPointer(early, "")) return E_UNEXPECTED;
    if (!SelectForRead(early, block) || !early->IsValuated(KindCode(out), slot)) return S_FALSE;
    ReadSlot(early, slot, out);
    return S_OK;
}

// An element index must stay within the attribute's slots: outside them it would address a neighbouring
// attribute, so it is refused before any block is touched.
bool ElementInRange(int index, const KyrDimEarlyAttrDescriptor& descriptor) {
    return KyrCheckBool(index >= 0 && index < descriptor.SlotCount, "element index");
}

// Reads the string of a slot of the current block without testing it.
HRESULT ReadEarlyString(KyrIEarlySpec* early, int slot, KyrUnicodeString& out) {
    out = early->GetString(slot);
    return S_OK;
}

// The writing routines: a missing early object or a block that cannot be selected writes nothing.
template <class Write>
HRESULT WriteEarly(KyrIEarlySpec* early, const char* block, Write&& write) {
    if (!KyrCheckPointer(early, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(early->SelectBlock(block)), "")) return E_UNEXPECTED;
    return write();
}
// Whether a build may keep the integer once read: the type, the creation type and the style version.
bool KeptByBuilds(const char* block, int slot) {
    if (std::strcmp(block, kDimensionInstance.first) == 0)
        return slot == DimensionInstanceBlock.DimType().SlotIndex ||
               slot == DimensionInstanceBlock.CreationType().SlotIndex;
    return slot == DimensionStyleBlock.Version().SlotIndex && std::strcmp(block, kDimensionStyle.first) == 0;
}
HRESULT SetEarlyInt(KyrIEarlySpec* early, const char* block, int slot, int value) {
    if (KeptByBuilds(block, slot)) KyrDimStoredWrites::Written();
    return WriteEarly(early, block, [&] { return early->SetInt(value, slot); });
}
HRESULT SetEarlyDouble(KyrIEarlySpec* early, const char* block, int slot, double value) {
    return WriteEarly(early, block, [&] { return early->SetDouble(value, slot); });
}
HRESULT SetEarlyOctet(KyrIEarlySpec* early, const char* block, int slot, unsigned char value) {
    return WriteEarly(early, block, [&] { return early->SetOctet(value, slot); });
}
HRESULT SetEarlyString(KyrIEarlySpec* early, const char* block, int slot, KyrUnicodeString value) {
    return WriteEarly(early, block, [&] { return early->SetString(value, slot); });
}
HRESULT SetEarlyComponent(KyrIEarlySpec* early, const char* block, int slot, KyrBaseUnknown* value) {
    KyrBaseUnknown_var held(value);
    return WriteEarly(early, block, [&] { return early->SetComponent(held, slot, 0, 0); });
}
}  // namespace

// The operations that follow the common pattern, expanded from the attribute lists.
#define KYR_DIMMODEL_FLAG_None 1
#define KYR_DIMMODEL_FLAG_MainDual iMain
#define KYR_DIMMODEL_FLAG_LeftRight iLeft
#define KYR_DIMMODEL_FLAG_Element 1
#define KYR_DIMMODEL_FLAG_ElementMainDual iMain
#define KYR_DIMMODEL_ELEMENT_None
#define KYR_DIMMODEL_ELEMENT_MainDual
#define KYR_DIMMODEL_ELEMENT_LeftRight
#define KYR_DIMMODEL_ELEMENT_Element +iIndex
#define KYR_DIMMODEL_ELEMENT_ElementMainDual +iIndex
#define KYR_DIMMODEL_CHECK_None(Descriptor)
#define KYR_DIMMODEL_CHECK_MainDual(Descriptor)
#define KYR_DIMMODEL_CHECK_LeftRight(Descriptor)
#define KYR_DIMMODEL_CHECK_Element(Descriptor) \
    if (!ElementInRange(iIndex, Descriptor)) return E_INVALIDARG;
#define KYR_DIMMODEL_CHECK_ElementMainDual(Descriptor) KYR_DIMMODEL_CHECK_Element(Descriptor)
#define KYR_DIMMODEL_WRITE_Int SetEarlyInt
#define KYR_DIMMODEL_WRITE_Double SetEarlyDouble
#define KYR_DIMMODEL_WRITE_Octet SetEarlyOctet
#define KYR_DIMMODEL_WRITE_String SetEarlyString
#define KYR_DIMMODEL_WRITE_Component SetEarlyComponent

#define KYR_DIMMODEL_PLAIN_GET(Structure, Attribute, Operation, Type, Arguments)                  \
    KYR_DIMMODEL_GET_SIGNATURE(KyrEDrwDimensionAnnDimensionModel::, Operation, Type, Arguments) { \
        KYR_DIMMODEL_CHECK_##Arguments(Structure##Block.Attribute()) return ReadEarly(            \
            Early(k##Structure.early), k##Structure.Name(KYR_DIMMODEL_FLAG_##Arguments),          \
            Structure##Block.Attribute().SlotIndex KYR_DIMMODEL_ELEMENT_##Arguments, oValue);     \
    }
#define KYR_DIMMODEL_PLAIN_SET(Structure, Attribute, Operation, Type, Arguments)                       \
    KYR_DIMMODEL_SET_SIGNATURE(KyrEDrwDimensionAnnDimensionModel::, Operation, Type, Arguments) {      \
        KYR_DIMMODEL_CHECK_##Arguments(Structure##Block.Attribute()) return KYR_DIMMODEL_WRITE_##Type( \
            Early(k##Structure.early), k##Structure.Name(KYR_DIMMODEL_FLAG_##Arguments),               \
            Structure##Block.Attribute().SlotIndex KYR_DIMMODEL_ELEMENT_##Arguments, iValue);          \
    }
#define KYR_DIMMODEL_IMPL_Plain(...) KYR_DIMMODEL_PLAIN_GET(__VA_ARGS__) KYR_DIMMODEL_PLAIN_SET(__VA_ARGS__)
#define KYR_DIMMODEL_IMPL_OwnGet(...) KYR_DIMMODEL_PLAIN_SET(__VA_ARGS__)
#define KYR_DIMMODEL_IMPL_Own(...)
#define KYR_DIMMODEL_IMPLEMENT_PAIR(Structure, Position, Attribute, Operation, Type, Slot, Count, Arguments, Impl) \
    KYR_DIMMODEL_IMPL_##Impl(Structure, Attribute, Operation, Type, Arguments)
#define KYR_DIMMODEL_IMPLEMENT_STRUCTURE(Structure, ...) KYR_DIMEARLY_##Structure(KYR_DIMMODEL_IMPLEMENT_PAIR)

KYR_DIMEARLY_STRUCTURES(KYR_DIMMODEL_IMPLEMENT_STRUCTURE)

KyrEDrwDimensionAnnDimensionModel::KyrEDrwDimensionAnnDimensionModel() {
    _dimensionEarly = GetDimensionEarly();
    _valueEarly = ReadSubEarly(DimensionInstanceBlock.DimensionValue().SlotIndex);
    _linesEarly = ReadSubEarly(DimensionInstanceBlock.DimensionLines().SlotIndex);
}

KyrEDrwDimensionAnnDimensionModel::~KyrEDrwDimensionAnnDimensionModel() {
    if (_linesEarly) _linesEarly->Release();
    if (_valueEarly) _valueEarly->Release();
    if (_dimensionEarly) _dimensionEarly->Release();
}

KyrIEarlySpec* KyrEDrwDimensionAnnDimensionModel::GetDimensionEarly() {
    KyrBaseUnknown* dimension = GetImpl(0);
    KyrISpecAttrAccess_var access;
    KyrOmxQI(dimension, access, 1);
    if (!KyrCheckPointer(access.get(), "")) return nullptr;
    KyrBaseUnknown* attribute = access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), 0);
    KyrIEarlySpec_var early;
    if (attribute) KyrOmxQI(attribute, early, 0);
    if (!KyrCheckPointer(early.get(), "")) return nullptr;
    return early.Detach();
}

KyrIEarlySpec* KyrEDrwDimensionAnnDimensionModel::ReadSubEarly(int slot) {
    if (!KyrCheckPointer(_dimensionEarly, "")) return nullptr;
    _dimensionEarly->SelectBlock(kDimensionInstance.first);
    KyrBaseUnknown* component = _dimensionEarly->GetComponent(slot);
    KyrIEarlySpec_var early;
    if (component) KyrOmxQI(component, early, 0);
    if (!KyrCheckPointer(early.get(), "")) return nullptr;
    return early.Detach();
}

KyrIEarlySpec* KyrEDrwDimensionAnnDimensionModel::GetValueEarly() {
    return ReadSubEarly(DimensionInstanceBlock.DimensionValue().SlotIndex);
}

KyrIEarlySpec* KyrEDrwDimensionAnnDimensionModel::GetLinesEarly() {
    return ReadSubEarly(DimensionInstanceBlock.DimensionLines().SlotIndex);
}

HRESULT KyrEDrwDimensionAnnDimensionModel::GetCumulate(unsigned char& oCumulated) {
    if (!KyrCheckPointer(_dimensionEarly, "")) return E_UNEXPECTED;
    int negativeValue = 0;
    HRESULT hr = GetNegativeValue(negativeValue);
    if (!KyrCheckBool(SUCCEEDED(hr), "")) return E_UNEXPECTED;
    oCumulated = hr == S_OK ? 1 : 0;
    return S_OK;
}

HRESULT KyrEDrwDimensionAnnDimensionModel::SetCumulate(unsigned char iCumulated) {
    if (!KyrCheckBool(iCumulated != 0, "")) return E_INVALIDARG;
    if (!KyrCheckPointer(_dimensionEarly, "")) return E_UNEXPECTED;
    unsigned char cumulated = 0;
    if (!KyrCheckBool(SUCCEEDED(GetCumulate(cumulated)), "")) return E_UNEXPECTED;
    if (cumulated) return S_FALSE;
    HRESULT created = _dimensionEarly->CreateBlock("BasicEasy", kDimCumulate.first, 1024, 1, 0);
    if (!KyrCheckBool(SUCCEEDED(created), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(SetZeroDisplay(1)), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(SetNegativeValue(1)), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEDrwDimensionAnnDimensionModel::GetConstraint(KyrISpecObject*& oValue) {
    const int slot = DimensionInstanceBlock.Constraint().SlotIndex;
    KyrBaseUnknown* link = nullptr;
    HRESULT hr = E_UNEXPECTED;
    if (KyrCheckPointer(_dimensionEarly, "")) {
        hr = S_FALSE;
        if (SelectForRead(_dimensionEarly, kDimensionInstance.first) && _dimensionEarly->IsValuated(23, slot)) {
            link = _dimensionEarly->GetLink(slot);
            hr = S_OK;
        }
    }
    // The class-tested down-cast adds no reference: the output carries the one the host handed out, and a link to
    // an object of another class is let go. The cast to the interface replays the place found once per table.
    KyrBaseUnknown* feature = link ? KyrSysDynamicCast(link, "KyrISpecObject") : nullptr;
    oValue = feature ? static_cast<KyrISpecObject*>(KyrCastTo<KyrISpecObject, KyrISpecObject>(feature)) : nullptr;
    if (link && !oValue) link->Release();
    return hr;
}

HRESULT KyrEDrwDimensionAnnDimensionModel::SetConstraint(KyrBaseUnknown* iValue) {
    if (!KyrCheckPointer(_dimensionEarly, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(_dimensionEarly->SelectBlock(kDimensionInstance.first)), "")) return E_UNEXPECTED;
    KyrISpecObject_var constraint(iValue);
    return _dimensionEarly->SetLink(constraint, DimensionInstanceBlock.Constraint().SlotIndex, 0, 0);
}

HRESULT KyrEDrwDimensionAnnDimensionModel::GetTexts(KyrUnicodeString& oValue, int iIndex, unsigned char iMain) {
    if (!ElementInRange(iIndex, DimValueComponentBlock.Texts())) return E_INVALIDARG;
    const int slot = DimValueComponentBlock.Texts().SlotIndex + iIndex;
    if (!KyrCheckPointer(_valueEarly, "")) return E_UNEXPECTED;
    if (!SelectForRead(_valueEarly, kDimValueComponent.Name(iMain))) return S_FALSE;
    if (_valueEarly->IsValuated(KindCode(oValue), slot)) {
        oValue = _valueEarly->GetString(slot);
        return S_OK;
    }
    // An absent text reads as whatever the host gives for an empty slot, with a success code of its own.
    ReadEarlyString(_valueEarly, slot, oValue);
    return 0x00040202;
}
