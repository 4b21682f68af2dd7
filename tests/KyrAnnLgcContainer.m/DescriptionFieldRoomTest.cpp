// The fields of the standard descriptions, whatever their number: each keeps its own kind and value.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwGraphDescr.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"
#include "VelmoraTest.h"

// Runs one shared check over three kinds of standard description and a second check on the kinds
// of a few named fields. The shared helper writes a value derived from each field's position and
// reads the values back only after the last write. Two fields sharing storage would therefore show
// up as an overwritten value.
class DescriptionFieldRoom : public VelmoraTest {};

namespace {
// Sets every field of the description to a value of its position and reads them all back.
void EveryFieldKeepsItsValue(KyrDrwStdDescription& description, int count) {
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its next
    // description.
    ASSERT_EQ(count, description.GetFieldCount());
    for (int position = 1; position <= count; ++position) {
        KyrDrwSTDValue* field = description.GetField(position);
        ASSERT_NE(nullptr, field);
        EXPECT_FALSE(field->IsSet());
        // Name and position must lead to the same object, so the pointers are compared and not the
        // contents.
        ASSERT_EQ(field, description.GetField(description.GetFieldName(position)));
        switch (field->GetKind()) {
            // At position 3 an integer field gets 30, a real field 3.5 and a text field "3".
            case KyrDrwSTDValue::Integer: EXPECT_EQ(S_OK, field->SetInteger(position * 10)); break;
            case KyrDrwSTDValue::Real: EXPECT_EQ(S_OK, field->SetDouble(position + 0.5)); break;
            default: EXPECT_EQ(S_OK, field->SetChars(std::to_string(position).c_str())); break;
        }
    }
    for (int position = 1; position <= count; ++position) {
        SCOPED_TRACE(position);
        const KyrDrwSTDValue* field = description.GetField(position);
        switch (field->GetKind()) {
            case KyrDrwSTDValue::Integer: EXPECT_EQ(position * 10, field->IntegerOrZero()); break;
            // Halves are exact in binary, so the doubles can be compared without a tolerance.
            case KyrDrwSTDValue::Real: EXPECT_EQ(position + 0.5, field->RealOrZero()); break;
            case KyrDrwSTDValue::CharX8: {
                // Eight characters and the terminating null.
                char text[9];
                ASSERT_EQ(S_OK, field->AsCharX8(text));
                // Only the leading characters are compared, because a fixed-width text may be
                // padded: at position 12 the first two must be "12".
                EXPECT_EQ(std::to_string(position), std::string(text).substr(0, std::to_string(position).size()));
                break;
            }
            default: {
                char text[17];
                ASSERT_EQ(S_OK, field->AsCharX16(text));
                EXPECT_EQ(std::to_string(position), std::string(text).substr(0, std::to_string(position).size()));
            }
        }
    }
    // Positions run from 1 to count, and the neighbours on both sides give null.
    EXPECT_EQ(nullptr, description.GetField(count + 1));
    EXPECT_EQ(nullptr, description.GetField(0));
}
}  // namespace

TEST_F(DescriptionFieldRoom, EveryKindOfDescriptionKeepsAllItsFields) {
    KyrDrwTolerDescr tolerance;  // twenty fields
    EveryFieldKeepsItsValue(tolerance, 20);
    KyrDrwGraphDescr graphism;  // eleven
    EveryFieldKeepsItsValue(graphism, 11);
    KyrDrwNumDispDescr numerical;  // thirty-four
    EveryFieldKeepsItsValue(numerical, 34);
}

TEST_F(DescriptionFieldRoom, TheFieldsKeepTheirKindsByName) {
    KyrDrwNumDispDescr numerical;
    EXPECT_EQ(KyrDrwSTDValue::CharX16, numerical.GetField("NDName")->GetKind());
    EXPECT_EQ(KyrDrwSTDValue::Real, numerical.GetField("NDRestX")->GetKind());
    KyrDrwTolerDescr tolerance;
    EXPECT_EQ(KyrDrwSTDValue::CharX16, tolerance.GetField("TolName")->GetKind());
    EXPECT_EQ(KyrDrwSTDValue::Real, tolerance.GetField("TolDispFact")->GetKind());
    EXPECT_EQ(KyrDrwSTDValue::Integer, tolerance.GetField("TolType")->GetKind());
}
