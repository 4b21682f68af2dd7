// The associativity lists a constraint holds when the library comes to write its own, stored data of any kind,
// length and value: "DfAssocData1Int" and "DfAssocData1Double" each missing, a list of integers, reals or texts,
// or a single integer or real. The reads take only values of the kind they read (anything else leaves the record
// as it was); a write answers S_OK exactly when each list it writes is missing or a list of its kind, and then
// reads back as written; a refusal is reported and leaves both attributes as they were.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "FuzzAssociativity.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"

using namespace FuzzAssociativity;

namespace {
const char* const kInts = "DfAssocData1Int";
const char* const kReals = "DfAssocData1Double";

// How the input stores one name: 0 missing, 1 a list of integers, 2 of reals, 3 of texts, 4 a single integer, 5 a
// single real.
int Store(FuzzInput& input, KyrISpecObject* constraint, const char* name) {
    const int form = input.Take<uint8_t>() % 6;
    const int count = input.Take<uint8_t>() % 8;
    KyrISpecAttrAccess_var access(constraint);
    static const int kinds[] = {
        0, KyrSpecKindInteger, KyrSpecKindDouble, KyrSpecKindString, KyrSpecKindInteger, KyrSpecKindDouble};
    if (form == 0) return form;
    if (form <= 3)
        KyrAdopt(constraint->AddAttribute(name, KyrSpecKindList, 1, kinds[form]));
    else
        KyrAdopt(constraint->AddAttribute(name, kinds[form]));
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    FUZZ_REQUIRE(key);
    for (int i = 0; i < (form <= 3 ? count : 1); ++i) {
        if (kinds[form] == KyrSpecKindInteger) access->SetInteger(key, input.Take<int32_t>());
        if (kinds[form] == KyrSpecKindDouble) access->SetDouble(key, input.Take<double>());
        if (kinds[form] == KyrSpecKindString) access->SetString(key, KyrUnicodeString(input.Piece()));
    }
    return form;
}

// What an attribute holds, as text: kind, element kind and every value.
std::string Held(KyrISpecObject* constraint, const char* name) {
    KyrISpecAttribute_var attribute = KyrAdopt(constraint->GetAttribute(name));
    if (!attribute) return "none";
    std::string held = std::to_string(attribute->GetType()) + "/" + std::to_string(attribute->GetListType()) + ":";
    const int kind = attribute->GetType() == KyrSpecKindList ? attribute->GetListType() : attribute->GetType();
    for (int i = 1; i <= attribute->GetListSize(); ++i) {
        if (kind == KyrSpecKindInteger) held += std::to_string(attribute->GetInteger(i));
        if (kind == KyrSpecKindDouble) {
            const double value = attribute->GetDouble(i);
            uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            held += std::to_string(bits);
        }
        if (kind == KyrSpecKindString) held += attribute->GetString(i).str();
        held += ",";
    }
    return held;
}

KyrAnnAssociativity TakeRecord(FuzzInput& input) {
    KyrAnnAssociativity record;
    for (int i = 1; i <= 6; ++i) record.SetInt(i, input.Take<int8_t>());
    for (int i = 1; i <= 4; ++i) record.SetReal(i, input.Take<double>());
    return record;
}

// A parameter stored as a whole number: truncated, 0 when not finite or beyond the integer range.
double Whole(double parameter) {
    if (!std::isfinite(parameter) || std::trunc(parameter) < std::numeric_limits<int>::min() ||
        std::trunc(parameter) > std::numeric_limits<int>::max())
        return 0.0;
    return std::trunc(parameter);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    FuzzInput input(data, size);
    const uint8_t which = input.Take<uint8_t>();
    KyrISpecObject_var constraint = drawing.MakeFeature("ConstraintDRW", nullptr, false);
    FUZZ_REQUIRE(constraint);
    const FuzzRemovedAfter removed(constraint.get());
    const int intForm = Store(input, constraint.get(), kInts);
    const int realForm = Store(input, constraint.get(), kReals);
    const bool intsOfKind = intForm == 1 || intForm == 4, realsOfKind = realForm == 2 || realForm == 5;
    KyrCheckJournalClear();

    // The reads: a name holding values of another kind is as good as missing.
    KyrAnnAssociativity record = Prefilled();
    KyrDrwDimServices::GetCstAssocData(constraint, record);
    if (!intsOfKind)
        for (int i = 1; i <= 6; ++i) FUZZ_REQUIRE(record.GetInt(i) == kUntouched);
    if (!realsOfKind)
        for (int i = 1; i <= 4; ++i) FUZZ_REQUIRE(SameReal(record.GetReal(i), kUntouchedReal));
    KyrAnnAssociativity first = Prefilled(), second = Prefilled();
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
    if (!intsOfKind) FUZZ_REQUIRE(first.GetInt(2) == kUntouched && second.GetInt(2) == kUntouched);
    FUZZ_REQUIRE(KyrCheckJournal().empty());

    const std::string intsBefore = Held(constraint.get(), kInts), realsBefore = Held(constraint.get(), kReals);
    const bool intsWritable = intForm == 0 || intForm == 1, realsWritable = realForm == 0 || realForm == 2;
    if (which & 1) {
        // One record.
        const KyrAnnAssociativity written = TakeRecord(input);
        const HRESULT put = KyrDrwDimExpertToolbox::PutAssoDataToCst(written, constraint.get());
        if (intsWritable && realsWritable) {
            FUZZ_REQUIRE(put == S_OK && KyrCheckJournal().empty());
            KyrAnnAssociativity read = Prefilled();
            KyrDrwDimServices::GetCstAssocData(constraint, read);
            for (int i = 1; i <= 6; ++i) FUZZ_REQUIRE(read.GetInt(i) == written.GetInt(i));
            for (int i = 1; i <= 4; ++i) FUZZ_REQUIRE(SameReal(read.GetReal(i), written.GetReal(i)));
        } else {
            FUZZ_REQUIRE(put == E_UNEXPECTED && KyrCheckJournal().size() == 1);
            FUZZ_REQUIRE(Held(constraint.get(), kInts) == intsBefore && Held(constraint.get(), kReals) == realsBefore);
        }
    } else {
        // The two records of a distance: the reals only for a first point on a curve (code 10).
        KyrAnnAssociativity one = TakeRecord(input), two = TakeRecord(input);
        one.SetInt(2, input.Take<uint8_t>() % 12);
        two.SetInt(2, input.Take<uint8_t>() % 12);
        const bool onCurve = one.GetInt(2) == 10;
        const HRESULT put = KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(one, two, constraint.get());
        KyrCheckJournalClear();  // a parameter that is no whole number is reported
        if (intsWritable && (!onCurve || realsWritable)) {
            FUZZ_REQUIRE(put == S_OK);
            KyrAnnAssociativity a = Prefilled(), b = Prefilled();
            KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, a, b);
            FUZZ_REQUIRE(a.GetInt(2) == one.GetInt(2) && b.GetInt(2) == two.GetInt(2));
            // Whole numbers compare by value (a negative fraction truncates to 0, stored without its sign).
            const bool parameters = one.GetInt(2) == 5 || two.GetInt(2) == 5;
            if (onCurve)
                FUZZ_REQUIRE(SameReal(a.GetReal(3), one.GetReal(3)));
            else
                FUZZ_REQUIRE(parameters ? a.GetReal(3) == Whole(one.GetReal(3))
                                        : SameReal(a.GetReal(3), kUntouchedReal));
            FUZZ_REQUIRE(parameters ? b.GetReal(3) == Whole(two.GetReal(3)) : SameReal(b.GetReal(3), kUntouchedReal));
        } else {
            FUZZ_REQUIRE(put == E_UNEXPECTED);
            FUZZ_REQUIRE(Held(constraint.get(), kInts) == intsBefore && Held(constraint.get(), kReals) == realsBefore);
        }
    }
    KyrCheckJournalClear();
    return 0;
}
