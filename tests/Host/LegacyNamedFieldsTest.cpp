// The values of an element's named fields: held in place up to four and on the heap beyond, they read, copy,
// move and compare the same whatever their number.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "CurrentLegacyModelTest.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
// count values 10, 20, 30, ...
std::vector<int32_t> Tens(size_t count) {
    std::vector<int32_t> values(count);
    for (size_t i = 0; i < count; ++i) values[i] = static_cast<int32_t>(10 * (i + 1));
    return values;
}
void ExpectHolds(const KyrLgcFewValues<int32_t>& held, const std::vector<int32_t>& expected, const char* what) {
    ASSERT_EQ(expected.size(), held.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], held[i]) << what << " at " << i;
    EXPECT_TRUE(held == expected) << what;
}
}  // namespace

// Counts on both sides of the four held in place.
const size_t kCounts[] = {0, 1, 3, 4, 5, 9};

TEST(LegacyFewValues, HoldWhatTheyAreMadeFromWhateverTheirNumber) {
    for (size_t count : kCounts) {
        SCOPED_TRACE(count);
        const std::vector<int32_t> tens = Tens(count);
        KyrLgcFewValues<int32_t> fromVector(tens);
        ExpectHolds(fromVector, tens, "from a vector");
        KyrLgcFewValues<int32_t> repeated(count, 7);
        ExpectHolds(repeated, std::vector<int32_t>(count, 7), "one value repeated");
        EXPECT_EQ(count == 0, fromVector.empty());
        EXPECT_EQ(std::accumulate(tens.begin(), tens.end(), 0),
                  std::accumulate(fromVector.begin(), fromVector.end(), 0));
        EXPECT_THROW(fromVector.at(count), std::out_of_range);
        // Back to a vector, unchanged.
        EXPECT_EQ(tens, static_cast<std::vector<int32_t>>(fromVector));
    }
    ExpectHolds({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, "listed");
}

TEST(LegacyFewValues, CopiesMovesAndAssignmentsAcrossTheInPlaceLimitKeepTheValues) {
    for (size_t from : kCounts)
        for (size_t to : kCounts) {
            SCOPED_TRACE(testing::Message() << from << " over " << to);
            const std::vector<int32_t> source = Tens(from), overwritten(to, -1);
            KyrLgcFewValues<int32_t> original(source);
            KyrLgcFewValues<int32_t> copy(original);
            ExpectHolds(copy, source, "copy");
            KyrLgcFewValues<int32_t> assigned(overwritten);
            assigned = original;
            ExpectHolds(assigned, source, "copy assigned");
            KyrLgcFewValues<int32_t> moved(std::move(copy));
            ExpectHolds(moved, source, "moved");
            KyrLgcFewValues<int32_t> moveAssigned(overwritten);
            moveAssigned = std::move(moved);
            ExpectHolds(moveAssigned, source, "move assigned");
            KyrLgcFewValues<int32_t> fromVector(overwritten);
            fromVector = source;
            ExpectHolds(fromVector, source, "vector assigned");
            // The original is untouched by what was made of it.
            ExpectHolds(original, source, "original");
            // Values that differ in one place or in number are not equal.
            if (from > 0) {
                std::vector<int32_t> changed = source;
                changed.back() += 1;
                EXPECT_FALSE(original == changed);
            }
            EXPECT_EQ(from == to && from == 0, original == overwritten);
        }
}

class LegacyNamedFieldsTest : public CurrentLegacyModelTest {};

TEST_F(LegacyNamedFieldsTest, FieldsOfEveryLengthAreReadFromTheirPositionAndGoWithACopy) {
    KyrLgcElement& element = model->CreateElement(KyrLgcDimensionType);
    for (size_t count : kCounts) element.ints["LCOU" + std::to_string(count)] = Tens(count);
    int number = element.number;
    for (size_t count : kCounts) {
        const std::string name = "LCOU" + std::to_string(count);
        SCOPED_TRACE(name);
        // The whole field, asked with room for one more.
        int type = 4, asked = static_cast<int>(count) + 1, one = 1, err = -1, length = 5, size = 4;
        std::vector<int32_t> read(count + 1, -1);
        tcbrte(&number, name.c_str(), &type, &asked, read.data(), &one, &err, &length, &size);
        std::vector<int32_t> expected = Tens(count);
        expected.push_back(-1);
        if (count == 0) {
            EXPECT_EQ(1, err);
        } else {
            EXPECT_EQ(0, err);
            EXPECT_EQ(expected, read);
        }
        // Each value by its position; one past the last fails.
        for (int index = 1; index <= static_cast<int>(count) + 1; ++index) {
            int32_t value = -1;
            err = -1;
            tcbrue(&number, name.c_str(), &type, &one, &index, &value, &err, 5, 4);
            const bool held = index <= static_cast<int>(count);
            EXPECT_EQ(held ? 0 : 1, err) << index;
            EXPECT_EQ(held ? 10 * index : -1, value) << index;
        }
    }
    // A copy of the element into another model keeps every field.
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaEntity* copied = model->GetEntity(number)->Duplicate(other->GetEntity(1), 1, 2);
    ASSERT_NE(nullptr, copied);
    const KyrLgcElement* made = copied->GetElement();
    ASSERT_NE(nullptr, made);
    for (size_t count : kCounts) EXPECT_EQ(Tens(count), made->ints.at("LCOU" + std::to_string(count))) << count;
    EXPECT_TRUE(made->ints == model->GetElement(number)->ints);
}
