/*
 * Reads a tolerance frame by walking its stored objects: the frame holds a list of rows, and a row
 * holds one tolerance and a list of references, each leading to a datum text. Every step goes
 * through At, which checks the position and gives null for one outside the list. The getters turn
 * such a null into zeros and empty strings, and the methods that would change the frame only
 * report a refusal.
 */
#include "KyrDrwGDT.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwSubText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwGDT");

KyrImplementExtension(KyrDrwGDT, CodeExtension, KyrLgcAnnAnnotation, "DrwGDT");

namespace {
typedef KyrKeySetDraftCatalog Keys;

// The attribute access a frame, an existing row or an existing tolerance cannot be without.
KyrISpecAttrAccess_var Required(KyrBaseUnknown* object) {
    // Meant for objects already known to exist, where missing access is a fatal error. Where
    // absence is an ordinary answer, the code queries directly and tests for null.
    KyrISpecAttrAccess_var access(object);
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    return access;
}

// The component at a position 1..size of a list, or the single component (position 0); null outside.
KyrISpecObject_var At(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int position) {
    // Null is accepted so that a caller can pass on a query result untested, as GetGDTReference
    // does with its frame.
    if (!access) return nullptr;
    // With three rows, positions 1 to 3 pass, while 4 and -1 give null. Position 0 skips the size
    // check, because a single component is not read as a list.
    if (position != 0 && (position < 1 || position > access->GetListSize(key))) return nullptr;
    return KyrAdopt(access->GetSpecObject(key, position));
}
}  // namespace

KyrString KyrDrwGDT::GetType() {
    static const KyrString type("AnnGDT");
    return type;
}

int KyrDrwGDT::GetNbGDTRow() {
    return Required(GetImpl())->GetListSize(Keys::GetKeyDrwGDTDrwGDTRow());
}

int KyrDrwGDT::GetNbGDTReference(int row) {
    KyrISpecObject_var found = At(Required(GetImpl()), Keys::GetKeyDrwGDTDrwGDTRow(), row);
    KyrISpecAttrAccess_var rowAccess(found.get());
    // A position outside the list and a row without attribute access both count as having no
    // references.
    return rowAccess ? rowAccess->GetListSize(Keys::GetKeyDrwGDTRowDrwGDTReference()) : 0;
}

// This and the four refusals after it leave the frame as it is; they return nothing, so the caller
// learns of the refusal only through KyrLgcRefuse.
void KyrDrwGDT::SetGDTToleranceType(int, int) {
    KyrLgcRefuse("SetGDTToleranceType on DrwGDT is not supported anymore");
}

void KyrDrwGDT::SetGDTTolerance(int, int, KyrUnicodeString, int) {
    KyrLgcRefuse("SetGDTTolerance on DrwGDT is not supported anymore");
}

void KyrDrwGDT::AddGDTReference(int, KyrUnicodeString, int) {
    KyrLgcRefuse("AddGDTReference on DrwGDT is not supported anymore");
}

void KyrDrwGDT::SetGDTReference(int, int, const KyrUnicodeString&, int) {
    KyrLgcRefuse("SetGDTReference on DrwGDT is not supported anymore");
}

void KyrDrwGDT::DelGDTReference(int, int) {
    KyrLgcRefuse("DelGDTReference on DrwGDT is not supported anymore");
}

int KyrDrwGDT::GetGDTToleranceType(int row) {
    KyrISpecObject_var found = At(Required(GetImpl()), Keys::GetKeyDrwGDTDrwGDTRow(), row);
    // The 0 for a missing row can also be a stored value, so GetNbGDTRow is the way to find out
    // which rows exist.
    if (!found) return 0;
    return Required(found.get())->GetInteger(Keys::GetKeyDrwGDTRowDrwGDTToleranceType());
}

void KyrDrwGDT::GetGDTTolerance(int row, int& valueType, KyrUnicodeString& value, int& modifier) {
    // All outputs are preset first, so an early return for a missing row or tolerance leaves no
    // old values with the caller.
    valueType = 0;
    value = KyrUnicodeString();
    modifier = 0;
    KyrISpecObject_var found = At(Required(GetImpl()), Keys::GetKeyDrwGDTDrwGDTRow(), row);
    if (!found) return;
    KyrISpecObject_var tolerance = At(Required(found.get()), Keys::GetKeyDrwGDTRowDrwGDTTolerance(), 0);
    if (!tolerance) return;
    KyrISpecAttrAccess_var access = Required(tolerance.get());
    // Each value is optional: one without value leaves its preset.
    if (access->IsValuated(Keys::GetKeyDrwGDTToleranceDrwGDTValueType()))
        valueType = access->GetInteger(Keys::GetKeyDrwGDTToleranceDrwGDTValueType());
    if (access->IsValuated(Keys::GetKeyDrwGDTToleranceDrwGDTValue()))
        value = access->GetString(Keys::GetKeyDrwGDTToleranceDrwGDTValue());
    if (access->IsValuated(Keys::GetKeyDrwGDTToleranceDrwGDTModifier()))
        modifier = access->GetInteger(Keys::GetKeyDrwGDTToleranceDrwGDTModifier());
}

void KyrDrwGDT::GetGDTReference(int row, int reference, KyrUnicodeString& datum, int& modifier) {
    datum = KyrUnicodeString();
    modifier = 0;
    KyrISpecAttrAccess_var frame(GetImpl());
    KyrISpecObject_var found = At(frame, Keys::GetKeyDrwGDTDrwGDTRow(), row);
    // A direct query, unlike the Required calls in GetGDTTolerance: a missing frame access, row or
    // row access ends in the presets and not in a fatal error.
    KyrISpecAttrAccess_var rowAccess(found.get());
    if (!rowAccess) return;
    // Both ends of the reference list are checked: positions 1..count only.
    KyrISpecObject_var referenced = At(rowAccess, Keys::GetKeyDrwGDTRowDrwGDTReference(), reference);
    KyrISpecAttrAccess_var referenceAccess(referenced.get());
    if (!referenceAccess) return;
    KyrISpecObject_var datumText = At(referenceAccess, Keys::GetKeyDrwGDTReferenceDrwGDTDatum(), 0);
    KyrIDrwSubText_var subText(datumText.get());
    // The modifier depends on the datum: if the reference has no datum text, its modifier is not
    // read either and stays 0.
    if (!subText) return;
    datum = subText->GetText(0);
    // An unset modifier keeps the preset 0 while the datum read above is still returned.
    if (referenceAccess->IsValuated(Keys::GetKeyDrwGDTReferenceDrwGDTModifier()))
        modifier = referenceAccess->GetInteger(Keys::GetKeyDrwGDTReferenceDrwGDTModifier());
}
