// The associativity lists of a constraint ("DfAssocData1Int", "DfAssocData1Double"), stored data of any length
// and value the library did not write, read into records in the one-record and the distance form: only the
// positions the lists hold are read, the rest of a record stays as it was.
#include <cstring>
#include <vector>

#include "FuzzAssociativity.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"

using namespace FuzzAssociativity;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    // Declared outside the inner block, so the drawing, the constraint and its access are all
    // destroyed while the session still exists.
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        std::vector<int> ints;
        std::vector<double> reals;
        // Gives 0 to 8 integers for a record of six words, and below 0 to 5 reals for four, so
        // lists may be empty, short or too long. Both are drawn whatever the setup bits say, which
        // keeps the input layout the same.
        const int intCount = input.Take<uint8_t>() % 9;
        for (int i = 0; i < intCount; ++i) ints.push_back(input.Take<int32_t>());
        const int realCount = input.Take<uint8_t>() % 6;
        for (int i = 0; i < realCount; ++i) reals.push_back(input.Take<double>());

        TestDrawing drawing("Fuzz");
        KyrISpecObject_var constraint = drawing.MakeFeature("ConstraintDRW", nullptr, false);
        FUZZ_REQUIRE(constraint);
        KyrISpecAttrAccess_var access(constraint.get());
        // With the bit clear the attribute is absent, a different case from a list that is present
        // but empty.
        if (setup & 1) {
            KyrAdopt(constraint->AddAttribute("DfAssocData1Int", KyrSpecKindList, 1, KyrSpecKindInteger));
            for (int value : ints) access->SetInteger(access->GetAttrKey("DfAssocData1Int"), value);
        }
        if (setup & 2) {
            KyrAdopt(constraint->AddAttribute("DfAssocData1Double", KyrSpecKindList, 1, KyrSpecKindDouble));
            for (double value : reals) access->SetDouble(access->GetAttrKey("DfAssocData1Double"), value);
        }
        // Values drawn for an absent attribute count as none held.
        const int heldInts = setup & 1 ? intCount : 0;
        const int heldReals = setup & 2 ? realCount : 0;

        KyrAnnAssociativity record = Prefilled();
        KyrDrwDimServices::GetCstAssocData(constraint, record);
        for (int i = 1; i <= 6; ++i) {
            int expected = i <= heldInts ? ints[i - 1] : kUntouched;
            // Word 6 becomes 1 when the integer list exists but is too short to reach it. With
            // three integers, words 1 to 3 come from the list, 4 and 5 stay untouched and 6 reads
            // 1; without the attribute, 6 stays untouched too.
            if (i == 6 && (setup & 1) && heldInts < 6) expected = 1;
            FUZZ_REQUIRE(record.GetInt(i) == expected);
        }
        for (int i = 1; i <= 4; ++i)
            FUZZ_REQUIRE(SameReal(record.GetReal(i), i <= heldReals ? reals[i - 1] : kUntouchedReal));

        KyrAnnAssociativity first = Prefilled(), second = Prefilled();
        KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
        // The distance form spreads the integer list over two records: entries 7, 9 give word 2 of
        // the first as 7 and of the second as 9.
        FUZZ_REQUIRE(first.GetInt(2) == (heldInts >= 1 ? ints[0] : kUntouched));
        FUZZ_REQUIRE(second.GetInt(2) == (heldInts >= 2 ? ints[1] : kUntouched));
        // Word 6 gets no default here, unlike in the one-record form.
        for (int i : {1, 3, 4, 5, 6}) FUZZ_REQUIRE(first.GetInt(i) == kUntouched && second.GetInt(i) == kUntouched);
        for (int i : {1, 2, 4})
            FUZZ_REQUIRE(SameReal(first.GetReal(i), kUntouchedReal) && SameReal(second.GetReal(i), kUntouchedReal));
    }
    return 0;
}
