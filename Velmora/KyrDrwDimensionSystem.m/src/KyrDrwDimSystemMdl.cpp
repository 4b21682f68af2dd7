/*
 * Reads and writes the stored attributes of a dimension system and releases its members to the
 * system's owner. Public accessors pass a key or bit mask to a few shared helpers, which report a
 * missing attribute access and return E_UNEXPECTED. Offset mode, value alignment and funnel flag
 * share one octet, so their setters read it, replace their own bits and write it back. Questions
 * about kind and direction are answered by the first member of the list. Getters built on the
 * helpers return S_FALSE with a zero value when nothing was stored.
 */
#include "KyrDrwDimSystemMdl.h"

#include <cmath>

#include "KyrDrwDimSystemLists.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl");

KyrImplementClass(KyrDrwDimSystemMdl, CacheExtension, KyrBaseUnknown, DrwDimSystem);

namespace {
// "PositioningMode": offset mode in bits 0-3, value alignment in bits 4-6, funnel flag in bit 7.
constexpr int kOffsetModeBits = 0x0F;
// Offset mode 2, alignment 3 and funnel on pack to 0x02 | 0x30 | 0x80 = 0xB2.
constexpr int kAlignmentBits = 0x70;
constexpr int kFunnelBit = 0x80;

KyrISpecAttrKey* Mode() {
    return KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode();
}
}  // namespace

// The pointer returned carries no reference for the caller, who must not release it or keep it
// beyond this extension's life.
KyrISpecAttrAccess* KyrDrwDimSystemMdl::Access() {
    KyrISpecAttrAccess_var access(GetImpl());
    // The feature holds the interface as long as this extension lives.
    return access.get();
}

// line is the __LINE__ of the public accessor, so the report points there and not at this shared
// helper.
KyrISpecAttrAccess* KyrDrwDimSystemMdl::CheckedAccess(int line) {
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return access;
}

// A missing access goes to KyrFatalError here, not to the internal check and E_UNEXPECTED used by
// the helper-based accessors.
HRESULT KyrDrwDimSystemMdl::SetSystemType(unsigned char type) {
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    access->SetOctet(KyrKeySetDraftCatalog::GetKeyDrwDimSystemSystemType(), type);
    return S_OK;
}

HRESULT KyrDrwDimSystemMdl::GetSystemType(int& type) {
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    type = access->GetOctet(KyrKeySetDraftCatalog::GetKeyDrwDimSystemSystemType());
    return S_OK;
}

HRESULT KyrDrwDimSystemMdl::SetOctetField(KyrISpecAttrKey* key, unsigned char value, int line) {
    KyrISpecAttrAccess* access = CheckedAccess(line);
    if (!access) return E_UNEXPECTED;
    access->SetOctet(key, value);
    return S_OK;
}

// value is 0 both for a stored zero and for an attribute never set; only S_OK against S_FALSE
// tells them apart.
HRESULT KyrDrwDimSystemMdl::GetOctetField(KyrISpecAttrKey* key, int& value, int line) {
    value = 0;
    KyrISpecAttrAccess* access = CheckedAccess(line);
    if (!access) return E_UNEXPECTED;
    if (!access->IsValuated(key)) return S_FALSE;
    // The mask keeps the result in 0 to 255. Without it, an octet such as 0xB2 read as a signed
    // char would come out negative.
    value = access->GetOctet(key) & 0xFF;
    return S_OK;
}

HRESULT KyrDrwDimSystemMdl::GetPacked(int& octet, int line) {
    return GetOctetField(Mode(), octet, line);
}

// Rewrites the bits of one field: the bits outside keep are replaced by bits.
HRESULT KyrDrwDimSystemMdl::SetPackedBits(int keep, int bits, int line) {
    KyrISpecAttrAccess* access = CheckedAccess(line);
    if (!access) return E_UNEXPECTED;
    // The octet holds three settings, so it has to be read first: writing one field alone would
    // clear the other two.
    const int old = access->GetOctet(Mode()) & 0xFF;
    // bits must lie outside keep, or old bits would mix with the new ones; the setters mask their
    // argument for this reason.
    access->SetOctet(Mode(), (old & keep) | bits);
    return S_OK;
}

HRESULT KyrDrwDimSystemMdl::SetDoubleField(KyrISpecAttrKey* key, double value, int line) {
    KyrISpecAttrAccess* access = CheckedAccess(line);
    if (!access) return E_UNEXPECTED;
    // A value that is not finite would be applied by every later layout: refused, nothing written.
    if (!std::isfinite(value)) return E_INVALIDARG;
    access->SetDouble(key, value);
    return S_OK;
}

// An unset attribute gives 0.0 with S_FALSE, so a caller with another default has to test for
// S_FALSE.
HRESULT KyrDrwDimSystemMdl::GetDoubleField(KyrISpecAttrKey* key, double& value, int line) {
    value = 0.0;
    KyrISpecAttrAccess* access = CheckedAccess(line);
    if (!access) return E_UNEXPECTED;
    if (!access->IsValuated(key)) return S_FALSE;
    value = access->GetDouble(key);
    return S_OK;
}

// Only the low four bits of mode are stored; 0x12 is kept as 2.
HRESULT KyrDrwDimSystemMdl::SetOffsetMode(unsigned char mode) {
    return SetPackedBits(~kOffsetModeBits & 0xFF, mode & kOffsetModeBits, __LINE__);
}

// Masking is right for failures too, since the octet is then 0.
HRESULT KyrDrwDimSystemMdl::GetOffsetMode(int& mode) {
    HRESULT status = GetPacked(mode, __LINE__);
    mode &= kOffsetModeBits;
    return status;
}

HRESULT KyrDrwDimSystemMdl::SetPositioningGap(double gap) {
    return SetDoubleField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap(), gap, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetPositioningGap(double& gap) {
    return GetDoubleField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap(), gap, __LINE__);
}

// Alignment is cut to 0 to 7 and moved to bits 4-6. Setting 5 on 0xB2 keeps 0xB2 & 0x8F = 0x82 and
// adds 0x50, giving 0xD2.
HRESULT KyrDrwDimSystemMdl::SetValueAlignment(int alignment) {
    return SetPackedBits(~kAlignmentBits & 0xFF, (alignment & 7) << 4, __LINE__);
}

// Reverses the packing: 0xD2 >> 4 is 0x0D, and & 7 drops the funnel bit, leaving 5.
HRESULT KyrDrwDimSystemMdl::GetValueAlignment(int& alignment) {
    HRESULT status = GetPacked(alignment, __LINE__);
    alignment = (alignment >> 4) & 7;
    return status;
}

HRESULT KyrDrwDimSystemMdl::SetValueOffset(double offset) {
    return SetDoubleField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemValueOffset(), offset, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetValueOffset(double& offset) {
    return GetDoubleField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemValueOffset(), offset, __LINE__);
}

// Any non-zero flag is stored as the single bit 0x80, so GetFunnelMode gives back 1 whatever value
// was passed.
HRESULT KyrDrwDimSystemMdl::SetFunnelMode(unsigned char flag) {
    return SetPackedBits(~kFunnelBit & 0xFF, flag ? kFunnelBit : 0, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetFunnelMode(unsigned char& flag) {
    int octet = 0;
    HRESULT status = GetPacked(octet, __LINE__);
    flag = (octet & kFunnelBit) ? 1 : 0;
    return status;
}

HRESULT KyrDrwDimSystemMdl::SetOuterSymbol(unsigned char symbol) {
    return SetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemOuterSymbol(), symbol, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetOuterSymbol(int& symbol) {
    return GetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemOuterSymbol(), symbol, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::SetInnerSymbol(unsigned char symbol) {
    return SetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemInnerSymbol(), symbol, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetInnerSymbol(int& symbol) {
    return GetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemInnerSymbol(), symbol, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::SetDisplayMode(unsigned char mode) {
    return SetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDisplayMode(), mode, __LINE__);
}

HRESULT KyrDrwDimSystemMdl::GetDisplayMode(int& mode) {
    return GetOctetField(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDisplayMode(), mode, __LINE__);
}

// The first member's type stands for the whole system. kind stays 20 unless the call returns S_OK:
// an undefined list gives S_FALSE, while an empty list or a first entry that is not a dimension
// gives E_FAIL.
HRESULT KyrDrwDimSystemMdl::GetDimensionKind(int& kind) {
    kind = 20;
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    KyrISpecAttrKey* list = KyrDrwDimSystemLists::MemberKey();
    if (!access->IsDefined(list)) return S_FALSE;
    if (access->GetListSize(list) < 1) return E_FAIL;
    KyrISpecObject_var first = KyrAdopt(access->GetSpecObject(list, 1));
    KyrIDrwDimDimension_var dimension(first.get());
    if (!dimension) return E_FAIL;
    kind = dimension->GetDimType();
    return S_OK;
}

// Drops the dimension line, but the call still fails when the first member has none.
HRESULT KyrDrwDimSystemMdl::GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& reference,
                                         double& angle) {
    KyrBaseUnknown_var line;
    return GetDirection(measuringMode, representationMode, reference, angle, line);
}

// Takes the direction from the first member. dimensionLine is filled before the model is asked, so
// it can be set even when the call returns a failure.
HRESULT KyrDrwDimSystemMdl::GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& reference,
                                         double& angle, KyrBaseUnknown_var& dimensionLine) {
    KyrISpecAttrAccess* access = Access();
    KyrISpecAttrKey* list = KyrDrwDimSystemLists::MemberKey();
    if (!access || !access->IsDefined(list) || access->GetListSize(list) < 1) return E_FAIL;
    KyrISpecObject_var first = KyrAdopt(access->GetSpecObject(list, 1));
    KyrIDrwDimDimension_var dimension(first.get());
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return E_FAIL;
    dimensionLine = KyrBaseUnknown_var(line.get());
    KyrIDrwDimDimensionMdl_var model(first.get());
    if (!model) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    return model->GetDirection(measuringMode, representationMode, reference, angle);
}

// With unsetOnly the list attribute is cleared and no member is handed to the owner. Otherwise one
// successful release is enough for S_OK: if the second of three is refused, positions 1 and 3 are
// removed, the second member stays in the list and the call succeeds.
HRESULT KyrDrwDimSystemMdl::ReleaseDimensions(bool unsetOnly) {
    KyrISpecAttrAccess* access = Access();
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    KyrISpecAttrKey* list = KyrDrwDimSystemLists::MemberKey();
    if (unsetOnly) {
        access->UnsetAttributeValue(list);
        return S_OK;
    }
    if (!access->IsDefined(list)) return E_FAIL;
    // Released in order, each member's entry emptied where it stands; the emptied entries are removed at the end,
    // from the last one, so that releasing every member stays linear in their number.
    const std::vector<KyrBaseUnknown_var> members = KyrDrwDimSystemLists::Read(access, list);
    std::vector<int> emptied;
    // The snapshot keeps null entries, so position matches both the vector index plus one and the
    // entry in the stored list, which does not shift during the loop.
    for (int position = 1; position <= static_cast<int>(members.size()); ++position) {
        const KyrBaseUnknown_var& member = members[position - 1];
        // A refused member is not recorded, so its entry survives the clean-up.
        if (member && SUCCEEDED(ReleaseOne(member.get(), position))) emptied.push_back(position);
    }
    KyrDrwDimSystemLists::RemoveEmptied(access, list, emptied);
    return emptied.empty() ? E_FAIL : S_OK;
}

// Asks for the entry to be left empty in place, as the numbering in ReleaseDimensions requires;
// the caller must remove the empty entry afterwards.
HRESULT KyrDrwDimSystemMdl::ReleaseOne(KyrBaseUnknown* member, int position) {
    return KyrDrwDimSystemLists::ReleaseToOwner(GetImpl(), member, kyrCheckSource, position, true);
}

namespace {
// Each member's build deferral, set or ended, in list order; a member without model is reported and skipped.
template <class Step>
void ForEachMemberModel(KyrBaseUnknown* system, Step step, const char* source) {
    KyrIDrwDimSystem_var object(system);
    if (!object) return;
    KyrListValKyrBaseUnknown_var members;
    // No system interface or no member list means there is nothing to do, and the caller is not
    // told.
    if (FAILED(object->GetDimensions(members))) return;
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIDrwDrwDimMdl_var model(members[i].get());
        if (!model) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, source, __LINE__);
            continue;
        }
        step(model.get());
    }
}
}  // namespace

// Pairs with ResumeMembersBuild, which ends what this starts on the members.
void KyrDrwDimSystemMdl::SuspendMembersBuild() {
    ForEachMemberModel(
        GetImpl(), [](KyrIDrwDrwDimMdl* model) { model->RequestPointBuild(); }, kyrCheckSource);
}

// Walks the list as it stands now, so a member that left the system after SuspendMembersBuild is
// not reached.
void KyrDrwDimSystemMdl::ResumeMembersBuild() {
    ForEachMemberModel(
        GetImpl(), [](KyrIDrwDrwDimMdl* model) { model->ApplyBuildFlag(); }, kyrCheckSource);
}
