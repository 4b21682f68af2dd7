/*
 * Flattens the expected attribute table into a list of places, then makes, writes, reads and
 * compares one value per place. StoredAttributePlaces fixes the order that the octet ranks, the
 * writes and the readings follow, so two readings can be compared entry by entry. Places and
 * readings hold pointers into the table, whose rows must outlive them. The standard needs its
 * descriptions before a variant is written, because the variant's description positions refer to
 * them.
 */
#include "StoredAttributeValues.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

#include "KyrBaseUnknown.h"
#include "KyrIAnnotationStandard.h"
#include "TestDescriptions.h"

namespace {
// The settings a distance dimension builds with in a few values only: the values it builds with, one per variant
// in turn.
const std::map<std::string, std::vector<int>>& BoundSettings() {
    // Keys are spelled as Key() joins them; an attribute that is not listed gets a number computed
    // from its place instead. A list of one value pins the setting in every variant and on both
    // sides.
    static const std::map<std::string, std::vector<int>> bound = {
        {"DimensionInstance.DimType", {0}},
        {"DimensionInstance.CreationType", {1, 2}},
        {"ForshortenedLine.ValueLocationMode", {1, 0}},
        {"ForshortenedLine.OrientationMode", {1, 0}},
        {"ForshortenedLine.MoveBehavior", {2, 1}},
        // A true distance placed by an offset from its first point: the modes and the positioning the dimension's
        // expert accepts.
        {"DimensionStyle.RepMode", {333}},
        {"DimensionLine.PositioningMode", {1}},
        {"DimensionLine.PositioningDomain", {2}},
        // Description positions within the families AddStoredAttributeDescriptions gives the standard.
        {"DimValueComponent.NumDescrFmt", {1, 2, 3}},
        {"DimChamfValue.MainNumDescrFmt", {1, 2, 3}},
        {"DimChamfValue.DualNumDescrFmt", {2, 3, 1}},
        {"DimTolerance.NoDescr", {1, 2}},
    };
    return bound;
}

std::string Key(const ExpectedAttribute& row) {
    return std::string(row.structure) + "." + row.attribute;
}

// The place's rank among the octet places, counted from 0 in table order.
int OctetRank(const ExpectedAttribute& row, bool main, int index) {
    // Rows are matched by address, so row must be the table's own entry: a copy would match
    // nothing and get the total number of octet places. The match is tested before counting, which
    // gives the first octet place rank 0.
    int rank = 0;
    for (const StoredAttributePlace& place : StoredAttributePlaces()) {
        if (place.row == &row && place.main == main && place.index == index) return rank;
        if (place.row->kind == kOctet) ++rank;
    }
    return rank;
}

std::ostream& operator<<(std::ostream& out, const ModelValue& value) {
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, KyrUnicodeString>) {
                out << '"' << held.ConvertToChar() << '"';
            } else if constexpr (std::is_same_v<T, unsigned char>) {
                // Streamed as it is, an unsigned char would print as a character, and a small
                // value would be unreadable in the failure message.
                out << static_cast<int>(held);
            } else if constexpr (std::is_pointer_v<T>) {
                out << static_cast<const void*>(held);
            } else {
                out << held;
            }
        },
        value);
    return out;
}
}  // namespace

std::string StoredAttributeValue::Name() const {
    // The second element on the dual side of an attribute with two blocks and several elements
    // reads "Structure.Attribute (dual) [1]"; the index counts from 0.
    std::string name = Key(*row);
    if (row->otherBlock) name += main ? " (main)" : " (dual)";
    if (row->count > 1) name += " [" + std::to_string(index) + "]";
    return name;
}

std::vector<StoredAttributePlace> StoredAttributePlaces() {
    std::vector<StoredAttributePlace> places;
    for (const ExpectedAttribute& row : ExpectedAttributes())
        for (bool main : {true, false}) {
            // A row without another block has a main place only. One with another block and a
            // count of 2 gives four: main 0, main 1, dual 0, dual 1.
            if (!main && !row.otherBlock) continue;
            for (int index = 0; index < row.count; ++index) places.push_back({&row, main, index});
        }
    return places;
}

void AddStoredAttributeDescriptions(KyrBaseUnknown* legacyContainer) {
    KyrIAnnotationStandard_var standard(legacyContainer);
    // A failed ASSERT leaves this function only; the caller runs on with no description added
    // unless it checks for the fatal failure itself.
    ASSERT_TRUE(standard != nullptr);
    // Three displays and two tolerances cover the positions 1 to 3 and 1 to 2 that BoundSettings
    // hands out; a higher position there needs another description here.
    for (const char* name : {"NUM.ROUND.1", "NUM.ROUND.2", "NUM.ROUND.3"}) {
        KyrDrwNumDispDescr description;
        FillNumDisp(description, name);
        standard->AddDescription(&description);
    }
    for (const char* name : {"TOL.ROUND.1", "TOL.ROUND.2"}) {
        KyrDrwTolerDescr description;
        FillToler(description, name);
        standard->AddDescription(&description);
    }
}

bool IsWrittenByRoundTrips(const ExpectedAttribute& row) {
    return row.kind != kLink && row.kind != kComponent;
}

bool KeepsWhatRoundTripsWrite(const ExpectedAttribute& row) {
    const std::string structure = row.structure, attribute = row.attribute;
    if (!IsWrittenByRoundTrips(row) || structure == "DimMath") return false;
    // rfind from position 0 is a prefix test, so all attributes of this structure whose names
    // begin with "CenterPoint" are left out.
    return !(structure == "ForshortenedLine" && attribute.rfind("CenterPoint", 0) == 0);
}

ModelValue StoredAttributeVariant(const ExpectedAttribute& row, bool main, int index, int variant) {
    auto bound = BoundSettings().find(Key(row));
    if (bound != BoundSettings().end()) {
        // With the values {1, 2}, variant 1 gives 1 on the main side and 2 on the dual side,
        // variant 2 gives 2 and 1, and variant 3 starts again at 1. Variants count from 1.
        const std::vector<int>& values = bound->second;
        // The dual side takes the next value.
        const int value = values[static_cast<size_t>(variant - 1 + (main ? 0 : 1)) % values.size()];
        // The cast picks the ModelValue alternative that belongs to the row's kind. A bound row of
        // another kind falls through to the general rule below.
        switch (row.kind) {
            case kInt:
                return value;
            case kOctet:
                return static_cast<unsigned char>(value);
            case kDouble:
                return static_cast<double>(value);
            default:
                break;
        }
    }
    // order is odd and below 302, index below 8, the dual side adds 0.5 (or a place of its own).
    const int place = row.order * 16 + index * 2 + (main ? 0 : 1);
    // Order 3, index 1, dual side gives place 3 * 16 + 2 + 1 = 51, so variant 2 holds 200051,
    // 20000.796875 or "text 2.51". The largest place is 301 * 16 + 15 = 4831, well below the step
    // between variants, so their numbers can't overlap. Sixty-fourths are exact in binary, which
    // lets doubles be compared without a tolerance.
    switch (row.kind) {
        case kInt:
            return 100000 * variant + place;
        case kDouble:
            return 10000.0 * variant + place / 64.0;
        case kString:
            return KyrUnicodeString(("text " + std::to_string(variant) + "." + std::to_string(place)).c_str());
        // Ranks 0 to 60 become 1 to 61 in variant 1, 65 to 125 in variant 2 and 129 to 189 in
        // variant 3; variant 4 repeats variant 1.
        case kOctet:
            // 61 octet places: each variant has a range of 64 values of its own, none of them 0.
            return static_cast<unsigned char>(((variant - 1) % 3) * 64 + OctetRank(row, main, index) + 1);
        default:
            return static_cast<KyrBaseUnknown*>(nullptr);
    }
}

std::vector<std::string> WriteStoredAttributeVariant(KyrIAnnDimensionModel* model, int variant) {
    std::vector<std::string> failed;
    for (const StoredAttributePlace& place : StoredAttributePlaces()) {
        if (!IsWrittenByRoundTrips(*place.row)) continue;
        ModelValue value = StoredAttributeVariant(*place.row, place.main, place.index, variant);
        // The false argument asks the accessor to write, where ReadStoredAttributes passes true. A
        // failure doesn't stop the loop, so one run names all the refused places, and success
        // codes other than S_OK count as refusals.
        const HRESULT hr =
            place.row->access.call(model, false, value, static_cast<unsigned char>(place.main), place.index);
        if (hr != S_OK) {
            StoredAttributeValue named;
            named.row = place.row;
            named.main = place.main;
            named.index = place.index;
            failed.push_back(named.Name());
        }
    }
    return failed;
}

StoredAttributeReading ReadStoredAttributes(KyrIAnnDimensionModel* model) {
    StoredAttributeReading reading;
    for (const StoredAttributePlace& place : StoredAttributePlaces()) {
        StoredAttributeValue read;
        read.row = place.row;
        read.main = place.main;
        read.index = place.index;
        ModelValue value;
        // The value starts as the alternative of the row's kind, zero or empty, so a call that
        // leaves it untouched still yields a defined value to compare.
        switch (place.row->kind) {
            case kInt:
                value = 0;
                break;
            case kDouble:
                value = 0.0;
                break;
            case kOctet:
                value = static_cast<unsigned char>(0);
                break;
            case kString:
                value = KyrUnicodeString();
                break;
            default:
                value = static_cast<KyrBaseUnknown*>(nullptr);
                break;
        }
        read.status = place.row->access.call(model, true, value, static_cast<unsigned char>(place.main), place.index);
        if (place.row->kind == kLink || place.row->kind == kComponent) {
            // The smart pointer takes over the reference that the read handed out; value is set to
            // null so that no unowned pointer stays in the reading.
            read.object = KyrAdopt(std::get<KyrBaseUnknown*>(value));
            read.value = static_cast<KyrBaseUnknown*>(nullptr);
        } else {
            read.value = value;
        }
        reading.push_back(std::move(read));
    }
    return reading;
}

void ExpectSameStoredAttributes(const StoredAttributeReading& expected, const StoredAttributeReading& actual,
                                bool compareObjects) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const StoredAttributeValue& want = expected[i];
        const StoredAttributeValue& got = actual[i];
        // Both readings must come from the same table, since rows are compared by address.
        ASSERT_EQ(want.row, got.row);
        SCOPED_TRACE(want.Name());
        EXPECT_EQ(want.status, got.status);
        if (want.row->kind == kLink || want.row->kind == kComponent) {
            if (compareObjects) {
                // One object can be reached through different interface pointers, so COM identity
                // is compared rather than the addresses.
                EXPECT_TRUE(KyrOmxAreCOMEqual(want.object.get(), got.object.get()));
            }
            continue;
        }
        if (!(want.value == got.value)) {
            std::ostringstream message;
            message << "expected " << want.value << ", read " << got.value;
            ADD_FAILURE() << message.str();
        }
    }
}
