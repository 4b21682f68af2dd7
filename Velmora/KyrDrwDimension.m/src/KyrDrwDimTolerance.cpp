#include "KyrDrwDimTolerance.h"

#include <cstring>
#include <utility>

#include "KyrDrwDimServices.h"
#include "KyrDrwDimValueSubset.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimTolerance, CodeExtension, KyrBaseUnknown, KyrDrwDimValueSubset);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimTolerance");

const char* const kTolerance = "TOLERANCE";

// The value subset the extension belongs to; it always sits on one.
KyrDrwDimValueSubset* SubsetOf(KyrDrwDimTolerance* tolerance) {
    auto* subset = static_cast<KyrDrwDimValueSubset*>(
        KyrSysDynamicCast(static_cast<KyrIDrwDimTolerance*>(tolerance)->GetImpl(0), "KyrDrwDimValueSubset"));
    if (!subset) KyrFatalError("0", __FILE__, __LINE__);
    return subset;
}

// The legacy annotation standard of the part's drawing. reached is false when the part's container gives no
// access or no legacy container; a legacy container that does not answer the standard is a fatal check unless
// tolerated.
KyrIAnnotationStandard_var StandardOf(KyrDrwDimTolerance* tolerance, bool& reached, bool tolerateMissing = false) {
    reached = false;
    KyrIEarlySpec_var early;
    SubsetOf(tolerance)->GetEarlySpec(early, nullptr);
    KyrISpecObject_var object(early.get());
    if (!object) KyrFatalError("0", __FILE__, __LINE__);
    KyrBaseUnknown_var container = KyrAdopt(object->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return nullptr;
    void* legacy = nullptr;
    if (FAILED(access->GetLgcContainer(IID_KyrIContainer, &legacy)) || !legacy) return nullptr;
    KyrIContainer_var held = KyrAdopt(static_cast<KyrIContainer*>(legacy));
    reached = true;
    KyrIAnnotationStandard_var standard(held.get());
    if (!standard && !tolerateMissing) KyrFatalError("0", __FILE__, __LINE__);
    if (!standard) reached = false;
    return standard;
}

// The part's dimension model and whether the part is the main one; reported when missing.
using Part = KyrDrwDimValuePart;
Part PartOf(KyrDrwDimTolerance* tolerance) {
    Part part = KyrDrwDimValueSubset::GetPart(static_cast<KyrIDrwDimTolerance*>(tolerance));
    KyrCheckPointer(part.model.get(), "");
    return part;
}
bool Done(HRESULT status) {
    return KyrCheckBool(SUCCEEDED(status), "");
}

// The refresh of multiple tolerances after a change of the part's tolerance.
void RefreshMultiTol(const Part& part) {
    KyrIDrwDimDimension_var dimension(part.model.get());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrDrwDimServices::UpdateMultiTol(dimension, 0);
}

// The "TolType" and the blank-padded "TolName" of the named description; false when there is none. The name is
// handed over, not copied (a full 16-byte name lives on the heap).
bool DescriptionOf(KyrIAnnotationStandard* standard, KyrUnicodeString&& described, int& type, char name[17]) {
    KyrDrwStdDescription* description = standard->GetDescription(kTolerance, std::move(described));
    if (!description) return false;
    type = 0;
    std::memset(name, ' ', 16);
    name[16] = '\0';
    // A tolerance description is a KyrDrwTolerDescr: its fields are found by their positions, not their names.
    if (const KyrDrwSTDValue* field = description->GetField(KyrDrwTolerDescr::TolType)) field->AsInteger(type);
    if (const KyrDrwSTDValue* field = description->GetField(KyrDrwTolerDescr::TolName)) {
        char text[17] = {};
        if (SUCCEEDED(field->AsCharX16(text))) std::memcpy(name, text, strnlen(text, 16));
    }
    description->Release();
    return true;
}

// The name of the part's tolerance description in the standard.
void NameIn(KyrIAnnotationStandard* standard, const Part& part, KyrUnicodeString& name) {
    unsigned char position = 255;
    Done(part.model->GetNoDescr(position, part.main));
    standard->GetDescriptionName(kTolerance, position, name);
}

// What the part's tolerance description says (fromDescription, given its "TolType" and name), or the stored
// attribute when the part has no dimension model to name it (fromStored, after a second report); 0 without a
// standard or a description. The name is read in the standard found here rather than looked up again.
template <class FromDescription, class FromStored>
int Described(KyrDrwDimTolerance* tolerance, FromDescription fromDescription, FromStored fromStored) {
    bool reached = false;
    KyrIAnnotationStandard_var standard = StandardOf(tolerance, reached);
    if (!reached) return 0;
    Part part = PartOf(tolerance);
    if (part.model) {
        KyrUnicodeString described;
        NameIn(standard, part, described);
        int type = 0;
        char name[17];
        return DescriptionOf(standard, std::move(described), type, name) ? fromDescription(type, name) : 0;
    }
    part = PartOf(tolerance);
    return part.model ? fromStored(part) : 0;
}
}  // namespace

int KyrDrwDimTolerance::GetToleranceName(KyrUnicodeString& name) {
    bool reached = false;
    KyrIAnnotationStandard_var standard = StandardOf(this, reached, true);
    if (!reached) return 0;
    Part part = PartOf(this);
    if (!part.model) return 0;
    NameIn(standard, part, name);
    return 1;
}

int KyrDrwDimTolerance::GetToleranceType() {
    return Described(
        this,
        [](int type, const char* name) {
            if (type == 0)
                return std::strcmp(name, "ISOCOMB         ") == 0 || std::strcmp(name, "MTL_A1N2        ") == 0 ? 4 : 0;
            if (type >= 1 && type <= 4) return 1;
            return type >= 5 && type <= 7 ? 2 : 0;
        },
        [](const Part& part) {
            unsigned char stored = 0;
            Done(part.model->GetToleranceType(stored, part.main));
            return static_cast<int>(stored);
        });
}

int KyrDrwDimTolerance::GetDisplayMode() {
    return Described(
        this, [](int type, const char*) { return type == 3 || type == 4 || type == 6 ? 1 : 0; },
        [](const Part& part) {
            int stored = 0;
            Done(part.model->GetDisplayMode(stored, part.main));
            return stored;
        });
}

double KyrDrwDimTolerance::GetUpperValue() {
    Part part = PartOf(this);
    double value = 0.0;
    if (part.model && !Done(part.model->GetUpperValue(value, part.main))) value = 0.0;
    return value;
}

double KyrDrwDimTolerance::GetLowerValue() {
    Part part = PartOf(this);
    double value = 0.0;
    if (part.model && !Done(part.model->GetLowerValue(value, part.main))) value = 0.0;
    return value;
}

KyrIDrwDimFormat_var KyrDrwDimTolerance::GetFormat() {
    return nullptr;
}

void KyrDrwDimTolerance::SetToleranceName(KyrUnicodeString name) {
    bool reached = false;
    KyrIAnnotationStandard_var standard = StandardOf(this, reached);
    if (!reached) return;
    int position = 1;
    standard->HasDescription(kTolerance, name, position);
    if (position < 0) return;
    Part part = PartOf(this);
    if (!part.model) return;
    if (!Done(part.model->SetNoDescr(static_cast<unsigned char>(position & 0xFF), part.main))) return;
    RefreshMultiTol(part);
}

void KyrDrwDimTolerance::SetToleranceType(int type) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetToleranceType(static_cast<unsigned char>(type & 0xFF), part.main));
}

void KyrDrwDimTolerance::SetUpperValue(double value) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetUpperValue(value, part.main));
}

void KyrDrwDimTolerance::SetLowerValue(double value) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetLowerValue(value, part.main));
}

void KyrDrwDimTolerance::SetDisplayMode(int mode) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetDisplayMode(mode & 0xFF, part.main));
}

int KyrDrwDimTolerance::GetNumKind() {
    return 0;
}
void KyrDrwDimTolerance::SetNumKind(int) {}
void KyrDrwDimTolerance::SetNumValues(double, double) {}
void KyrDrwDimTolerance::SetNumMode(int) {}
void KyrDrwDimTolerance::SetNumValue(double) {}
void KyrDrwDimTolerance::SetNumRange(double, double) {}

KyrUnicodeString KyrDrwDimTolerance::GetFirstAlphaTol() {
    Part part = PartOf(this);
    KyrUnicodeString text;
    if (part.model && !Done(part.model->GetFirstAlphaTol(text, part.main))) text = KyrUnicodeString();
    return text;
}

KyrUnicodeString KyrDrwDimTolerance::GetSecondAlphaTol() {
    Part part = PartOf(this);
    KyrUnicodeString text;
    if (part.model && !Done(part.model->GetSecondAlphaTol(text, part.main))) text = KyrUnicodeString();
    return text;
}

int KyrDrwDimTolerance::GetConvertMode() {
    Part part = PartOf(this);
    unsigned char mode = 0;
    if (part.model && !Done(part.model->GetConvertMode(mode, part.main))) mode = 0;
    return mode;
}

void KyrDrwDimTolerance::SetFirstAlphaTol(const KyrUnicodeString& text) {
    Part part = PartOf(this);
    if (part.model && Done(part.model->SetFirstAlphaTol(text, part.main))) RefreshMultiTol(part);
}

void KyrDrwDimTolerance::SetSecondAlphaTol(const KyrUnicodeString& text) {
    Part part = PartOf(this);
    if (part.model && Done(part.model->SetSecondAlphaTol(text, part.main))) RefreshMultiTol(part);
}

void KyrDrwDimTolerance::SetConvertMode(int mode) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetConvertMode(static_cast<unsigned char>(mode & 0xFF), part.main));
}
