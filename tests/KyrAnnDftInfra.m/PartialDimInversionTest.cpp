// Turning a partial dimension to the other side of its single limiting element.
#include <gtest/gtest.h>

#include "CORBAAny.h"
#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ConstraintDRW.h"

namespace {
// Turns a dimension held by one limiting element to the other side and reads back what moved.
// Three values tell the outcome: integer 2 of the record stored on the holder constraint, integer
// 2 of the connector's record, and the shift of the dimension line. SetUp starts them at 1, 0 and
// 7.5, so a refusal shows as the same three values and a success as 0, 1 and -7.5. The helpers
// read each value afresh, so no test compares against a stale copy.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

class PartialDimInversion : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        connector = new KyrDrwConnector(1);
        // The handle holds the connector for the test's lifetime, while the raw pointer beside it
        // serves calls on the concrete class. The inner cast selects the KyrBaseUnknown that
        // belongs to KyrIDrwConnector.
        connectorHandle = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
        KyrAnnAssociativity record;
        // Code 0 is the opposite of the 1 stored on the holder, so one inversion has to move the
        // two codes in opposite directions. Real 3 is there to show that the rest of the record
        // survives.
        record.SetInt(2, 0);
        record.SetReal(3, 0.25);
        connector->SetAssociativity(record);

        // A 2D length constraint on the connector.
        auto made = KyrAdopt(new ConstraintDRW("Length.1", 6));
        // The inversion is given the dimension alone; here the connector hangs on it through
        // element 1 of the holder constraint.
        made->SetCstElement(1, connectorHandle.get());
        ASSERT_NO_FATAL_FAILURE(Hold(KyrISpecObject_var(static_cast<KyrSpecObject*>(made.get()))));

        line = asDimension->GetDimensionLine();
        ASSERT_TRUE(line);
        ASSERT_EQ(S_OK, line->SetPositioningShift(7.5));
        Limit(1);
    }
    void TearDown() override {
        // As a member, the handle would otherwise live until the fixture object is destroyed,
        // which comes after TearDown.
        line = nullptr;
        TestDimensionFixture::TearDown();
    }
    // Limits the dimension by that many limiting elements (wireframe features of the drawing).
    void Limit(int count) {
        // A count of 0 sends an empty list, which is how a dimension without limiting elements is
        // made.
        KyrListValKyrBaseUnknown_var elements;
        for (int i = 0; i < count; ++i) elements.Append(drawing.MakeFeature("2DLine", nullptr, false).get());
        ASSERT_EQ(S_OK, model->SetLimitingElements(elements, 0));
    }
    // The holder, given the stored associativity data (code 1).
    void Hold(const KyrISpecObject_var& holder) {
        constraint = holder;
        KyrAnnAssociativity stored;
        // Integers and reals are numbered apart: integer 1 and real 1 stand side by side in the
        // record. A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        stored.SetInt(1, 4);
        stored.SetInt(2, 1);
        stored.SetReal(1, 62135.0);
        ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutAssoDataToCst(stored, constraint.get()));
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
    }
    int StoredCode() const {
        KyrAnnAssociativity stored;
        KyrDrwDimServices::GetCstAssocData(constraint, stored);
        return stored.GetInt(2);
    }
    int ConnectorCode() const {
        KyrAnnAssociativity record;
        connector->GetAssociativity(record);
        return record.GetInt(2);
    }
    double Shift() const {
        KyrDimPositioningDomain domain{};
        double shift = 0.0;
        line->GetPositioningInformations(shift, domain);
        return shift;
    }

    KyrDrwConnector* connector = nullptr;
    KyrBaseUnknown_var connectorHandle;
    // Whatever Hold was given last, so StoredCode follows a change of holder.
    KyrISpecObject_var constraint;
    KyrIDrwDimDimensionLine_var line;
};

TEST_F(PartialDimInversion, OnlyASingleLimitingElementCanBeInverted) {
    EXPECT_EQ(S_OK, KyrDrwDimServices::IsInvertPartialDimPossible(asDimension));
    Limit(2);
    EXPECT_EQ(S_FALSE, KyrDrwDimServices::IsInvertPartialDimPossible(asDimension));
    Limit(0);
    EXPECT_EQ(S_FALSE, KyrDrwDimServices::IsInvertPartialDimPossible(asDimension));
    // No report may exist before the null call: zero or two elements answer S_FALSE quietly, and
    // only the null dimension is reported.
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::IsInvertPartialDimPossible(nullptr));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

TEST_F(PartialDimInversion, TwoLimitingElementsAreRefusedAndNothingChanges) {
    Limit(2);
    // The query answers S_FALSE for the same two elements, but the inversion itself fails and
    // leaves one report.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::InvertPartialDim(asDimension));
    EXPECT_EQ(std::vector<CheckReport>({{"BOOL IS FALSE", "", kSource}}), Checks());
    EXPECT_EQ(1, StoredCode());
    EXPECT_EQ(0, ConnectorCode());
    EXPECT_EQ(7.5, Shift());
}

TEST_F(PartialDimInversion, InvertingTurnsTheCodesAndTheShiftAndTwiceRestoresThem) {
    ASSERT_EQ(S_OK, KyrDrwDimServices::InvertPartialDim(asDimension));
    EXPECT_EQ(0, StoredCode());
    EXPECT_EQ(1, ConnectorCode());
    EXPECT_EQ(-7.5, Shift());
    KyrAnnAssociativity stored;
    KyrDrwDimServices::GetCstAssocData(constraint, stored);
    EXPECT_EQ(4, stored.GetInt(1));  // the rest of the record is kept
    EXPECT_EQ(62135.0, stored.GetReal(1));
    KyrAnnAssociativity record;
    connector->GetAssociativity(record);
    EXPECT_EQ(0.25, record.GetReal(3));

    // Starting now from 0, 1 and -7.5, this catches an inversion that writes fixed values instead
    // of turning the current ones.
    ASSERT_EQ(S_OK, KyrDrwDimServices::InvertPartialDim(asDimension));
    EXPECT_EQ(1, StoredCode());
    EXPECT_EQ(0, ConnectorCode());
    EXPECT_EQ(7.5, Shift());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimInversion, CodesOtherThanTheEndsStayAndTheShiftTurnedIsTheOneTheLastBuildRecorded) {
    KyrAnnAssociativity stored;
    // 7 is neither of the two end codes 0 and 1, so it must come through unchanged.
    stored.SetInt(2, 7);
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::PutAssoDataToCst(stored, constraint.get()));
    CORBAAny built;
    built <<= 2.5;
    // The line still carries 7.5 from SetUp. Ending at -2.5 and not -7.5 shows which of the two
    // shifts was turned.
    KyrIProperty_var(dimension.feature.get())->SetProperty("OutputDimShift", built);
    ASSERT_EQ(S_OK, KyrDrwDimServices::InvertPartialDim(asDimension));
    EXPECT_EQ(7, StoredCode());
    EXPECT_EQ(-2.5, Shift());
    dimension.linesEarly->SelectBlock("DimLine");
    EXPECT_EQ(-2.5, dimension.linesEarly->GetDouble(DimensionLineBlock.PositioningShift().SlotIndex));
}

TEST_F(PartialDimInversion, WithoutAConstraintHandlerNothingIsInverted) {
    // A holder that is no constraint: a geometry connection feature with the same stored data.
    ASSERT_NO_FATAL_FAILURE(Hold(drawing.MakeFeature("AnnGeometryConnection", nullptr, false)));
    // The stored data is the same as in the other tests, so the failure comes from the kind of
    // holder. It must come before any write, as the three values below are still those of SetUp.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::InvertPartialDim(asDimension));
    EXPECT_EQ(std::vector<CheckReport>({{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    EXPECT_EQ(1, StoredCode());
    EXPECT_EQ(0, ConnectorCode());
    EXPECT_EQ(7.5, Shift());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::InvertPartialDim(nullptr));
    EXPECT_EQ(1u, Checks().size());
}
}  // namespace
