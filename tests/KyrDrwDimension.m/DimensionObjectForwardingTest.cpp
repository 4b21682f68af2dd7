// What the dimension object hands on: the angle sector to its dimension model, the clipping to its clipping,
// the position to the drafting annotation, the dual value to its value, the analysis to the dimension services,
// the legacy line data to its legacy element; and the annotation standard of an object's drawing.
#include <gtest/gtest.h>

#include <functional>

#include "DimensionObjectTest.h"
#include "DimensionObjectTestAccess.h"
#include "KyrAnnDescription.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimClipping.h"
#include "KyrILgcDimension.h"
#include "KyrISpecAttribute.h"
#include "KyrRegistration.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"
#include "LgcTest.h"

namespace {
// The dimension model, keeping the angle sector it is given and answering the one it holds, with a failure.
class SectorModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT SetAngleSector(int value) override {
        sector = value;
        ++writes;
        // Value and failure come together, so the test can see that the dimension object uses the
        // value and drops the status.
        return E_FAIL;
    }
    HRESULT GetAngleSector(int& value) override {
        value = sector;
        return E_FAIL;
    }
    // Differs from the 3 and 5 used in the test, so an untouched fake cannot pass for a written
    // one.
    int sector = 6;
    int writes = 0;
};

// A clipping that keeps what it is given and answers the status a test sets.
class RecordingClipping : public KyrIDrwDimClipping {
public:
    HRESULT SetClipping(const double* given, int givenMode) override {
        point[0] = given[0];
        point[1] = given[1];
        mode = givenMode;
        // Each operation appends its name and a blank, which lets one string comparison check both
        // the order and the number of calls.
        calls += "Set ";
        // The status is given after recording, so even a refused call shows what was handed on.
        return status;
    }
    HRESULT RemoveClipping() override {
        calls += "Remove ";
        return status;
    }
    HRESULT GetClipping(double* out, int& outMode) override {
        out[0] = point[0];
        out[1] = point[1];
        outMode = mode;
        calls += "Get ";
        return status;
    }
    HRESULT GetClippingMode(int& outMode) override {
        outMode = mode;
        calls += "GetMode ";
        return status;
    }
    // Leaves no mark in calls, so the expected string covers the other four operations only.
    int GetStoredClippingMode() override { return mode; }

    double point[2] = {0.0, 0.0};
    int mode = 0;
    HRESULT status = S_OK;
    std::string calls;
};

void ExpectPoint(double x, double y, const double* point) {
    EXPECT_DOUBLE_EQ(x, point[0]);
    EXPECT_DOUBLE_EQ(y, point[1]);
}
}  // namespace

class DimensionObjectForwarding : public DimensionObjectTest {
protected:
    // A new dimension whose interface iid is answered by a Fake; the fake it answers.
    template <class Interface, class Fake>
    Fake* Replace(const KyrIID& iid) {
        // The fake has to be attached before the new dimension is made. The fixture's own
        // dimension already exists, so tests work on the replaced one.
        EXPECT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimension", iid, [] { return static_cast<KyrBaseUnknown*>(new Fake); },
                            &KyrCastTo<Interface, Fake>, true));
        replaced = NewObject();
        // The smart pointer is a temporary, so the returned raw pointer holds no reference; it is
        // usable only as long as the new dimension keeps its fake. It is null when something else
        // answers the interface, which the tests assert against.
        return dynamic_cast<Fake*>(KyrSmartPtr<Interface>(other.feature.get()).get());
    }
    // Links a legacy dimension element, made from a distance description, to the fixture's dimension.
    KyrILgcDimension_var LinkLegacyDimension() {
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        KyrBaseUnknown_var element =
            LgcDimensionFactory::CreateLgcDimension(drawing.LegacyContainer().get(), LgcDistanceDescription());
        EXPECT_EQ(S_OK,
                  KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                           KyrILinkableObject_var(element.get())));
        // Reports from making and linking the element are dropped, so that tests can expect an
        // empty list afterwards.
        ClearChecks();
        return KyrILgcDimension_var(element.get());
    }

    KyrIDrwDimDimension_var replaced;
};

TEST_F(DimensionObjectForwarding, TheAngleSectorGoesToTheDimensionModelWhoseStatusIsDropped) {
    SectorModel* model = Replace<KyrIDrwDimDimensionMdl, SectorModel>(IID_KyrIDrwDimDimensionMdl);
    ASSERT_NE(nullptr, model);
    replaced->SetAngleSector(3);
    EXPECT_EQ(3, model->sector);
    EXPECT_EQ(1, model->writes);
    // Changed behind the object's back: reading 5 and not the 3 written before shows that the
    // object keeps no sector of its own and asks the model.
    model->sector = 5;
    int sector = 0;
    replaced->GetAngleSector(sector);
    EXPECT_EQ(5, sector);
    // The model failed both calls, yet neither failure becomes a report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, WithoutADimensionModelTheAngleSectorIsReportedAndUntouched) {
    Hide(IID_KyrIDrwDimDimensionMdl);
    KyrIDrwDimDimension_var modelless = NewObject();
    modelless->SetAngleSector(3);
    // Starts at 4, so a value written without a model would show.
    int sector = 4;
    modelless->GetAngleSector(sector);
    EXPECT_EQ(4, sector);
    // One report for each of the two calls.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 2));
}

TEST_F(DimensionObjectForwarding, TheClippingIsHandedOnWithItsStatus) {
    RecordingClipping* clipping = Replace<KyrIDrwDimClipping, RecordingClipping>(IID_KyrIDrwDimClipping);
    ASSERT_NE(nullptr, clipping);
    // Includes S_FALSE, a success code other than S_OK, so an object that reduced the status to
    // success or failure would be noticed.
    for (HRESULT status : {S_OK, S_FALSE, E_INVALIDARG}) {
        clipping->status = status;
        clipping->calls.clear();
        const double point[2] = {1.5, -2.0};
        EXPECT_EQ(status, replaced->SetClipping(point, 2));
        ExpectPoint(1.5, -2.0, clipping->point);
        EXPECT_EQ(2, clipping->mode);
        // Only x and the mode change in the fake. The read must then give 7.0 with the earlier y
        // of -2.0, and mode 4 where 2 was set.
        clipping->point[0] = 7.0;
        clipping->mode = 4;
        double read[2] = {0.0, 0.0};
        int mode = 0;
        EXPECT_EQ(status, replaced->GetClipping(read, mode));
        ExpectPoint(7.0, -2.0, read);
        EXPECT_EQ(4, mode);
        // Set back to 0 so that the 4 has to come from GetClippingMode and not from the read
        // before it.
        mode = 0;
        EXPECT_EQ(status, replaced->GetClippingMode(mode));
        EXPECT_EQ(4, mode);
        EXPECT_EQ(status, replaced->RemoveClipping());
        EXPECT_EQ("Set Get GetMode Remove ", clipping->calls);
    }
    EXPECT_TRUE(Checks().empty());
}

// Unlike the angle sector, the clipping calls have a status to give, so a missing clipping shows
// both as E_UNEXPECTED and as a report for each call.
TEST_F(DimensionObjectForwarding, WithoutAClippingEveryClippingOperationIsUnexpected) {
    Hide(IID_KyrIDrwDimClipping);
    KyrIDrwDimDimension_var unclipped = NewObject();
    double point[2] = {3.0, 4.0};
    int mode = 9;
    EXPECT_EQ(E_UNEXPECTED, unclipped->SetClipping(point, 1));
    EXPECT_EQ(E_UNEXPECTED, unclipped->GetClipping(point, mode));
    EXPECT_EQ(E_UNEXPECTED, unclipped->GetClippingMode(mode));
    EXPECT_EQ(E_UNEXPECTED, unclipped->RemoveClipping());
    // The failed read must not have written its outputs: point and mode keep the values they were
    // given.
    ExpectPoint(3.0, 4.0, point);
    EXPECT_EQ(9, mode);
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 4));
}

TEST_F(DimensionObjectForwarding, ThePositionGoesToTheDraftingAnnotation) {
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_TRUE(annotation);
    const double point[2] = {12.5, -3.0};
    object->SetPosition(point);
    double x = 0.0, y = 0.0;
    EXPECT_EQ(S_OK, annotation->GetPosition(x, y));
    EXPECT_EQ(12.5, x);
    EXPECT_EQ(-3.0, y);
    // Counts the position writes logged for this dimension. The stored position alone could not
    // show whether a second write took place.
    auto positionWrites = [&] {
        int count = 0;
        for (const KyrDrwAnnotationCall& call : KyrDrwAnnotation::Calls(dimension.feature.get()))
            count += call.operation == "SetPosition" ? 1 : 0;
        return count;
    };
    EXPECT_EQ(1, positionWrites());
    EXPECT_TRUE(Checks().empty());

    object->SetPosition(nullptr);
    // The null point is stopped before the annotation is reached, so the count stays at 1 and the
    // only trace is the report.
    EXPECT_EQ(1, positionWrites());
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 1));
}

TEST_F(DimensionObjectForwarding, WithoutTheDraftingAnnotationThePositionIsReported) {
    Hide(IID_KyrIDrwAnnotation);
    KyrIDrwDimDimension_var unplaced = NewObject();
    const double point[2] = {1.0, 2.0};
    unplaced->SetPosition(point);
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 1));
}

TEST_F(DimensionObjectForwarding, TheDualValueIsShownAndHiddenThroughTheValue) {
    KyrIDrwDimValue_var value = object->GetValue();
    ASSERT_TRUE(value);
    // The dual block does not exist yet, so its presence below is the work of ShowDualValue.
    ASSERT_FALSE(dimension.valueEarly->HasBlock("DimValCompDual"));
    object->ShowDualValue();
    EXPECT_EQ(1, value->GetDualValueDisplay());
    EXPECT_TRUE(dimension.valueEarly->HasBlock("DimValCompDual"));
    object->HideDualValue();
    EXPECT_EQ(0, value->GetDualValueDisplay());
    // Hiding only clears the display. The block stays, so code must look at the display, not at
    // the block, to know whether the dual value is shown.
    EXPECT_TRUE(dimension.valueEarly->HasBlock("DimValCompDual"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, WithoutAValueTheDualValueIsReported) {
    // Emptying the slot in the instance block separates the dimension from its value, while the
    // fixture still holds the value's early object for the last check.
    Dimension("DimInst")->SetComponent(nullptr, DimensionInstanceBlock.DimensionValue().SlotIndex, 0, 0);
    ClearChecks();
    object->ShowDualValue();
    object->HideDualValue();
    // The empty slot, then the missing value, each time.
    std::vector<CheckReport> reports = OwnReports();
    // Two calls with two reports each, so the loop steps through them in pairs.
    ASSERT_EQ(4u, reports.size());
    for (size_t i = 0; i < reports.size(); i += 2) {
        EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, reports[i].kind);
        EXPECT_EQ(KYR_CHECK_ON_POINTER, reports[i + 1].kind);
    }
    // The separated value must not have been given a dual block.
    EXPECT_FALSE(dimension.valueEarly->HasBlock("DimValCompDual"));
}

TEST_F(DimensionObjectForwarding, TheAnalysisReadsTheStoredCodesWithoutRecomputingThem) {
    KyrAdopt(dimension.feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StatusAttr"));
    for (int stored : {2, 3, 5}) access->SetInteger(key, stored);
    // The 9 is there to be removed: the answer replaces the caller's list and does not add to it.
    KyrRawCollint types;
    types.Append(9);
    EXPECT_EQ(S_OK, object->GetAnalysisType(types));
    // From the stored 2, 3, 5 the answer leaves out the first entry and gives the rest, so two
    // values come back, 3 and 5, at indexes 1 and 2.
    ASSERT_EQ(2, types.Size());
    EXPECT_EQ(3, types[1]);
    EXPECT_EQ(5, types[2]);
    KyrISpecAttribute_var status = KyrAdopt(dimension.feature->GetAttribute("StatusAttr"));
    // The stored list still has its three entries with the 2 in front, so reading the analysis did
    // not rewrite it.
    ASSERT_EQ(3, status->GetListSize());
    EXPECT_EQ(2, status->GetInteger(1));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, TheLegacyLineDataAreTheLegacyElementsOwn) {
    KyrILgcDimension_var element = LinkLegacyDimension();
    ASSERT_TRUE(element);

    // Starting values that the element does not give as coordinates, so each output point must
    // have been written to match.
    double p1[2] = {-1, -1}, p2[2] = {-1, -1}, centre[2] = {-7, -7};
    int flagA = -1, lineA = -1, flagB = -1, lineB = -1, arc = -1;
    object->GetLgcDimLineData(p1, &flagA, &lineA, p2, &flagB, &lineB, &arc, centre);
    // The centre starts at the same -7, -7 as the object's, because the element leaves it alone
    // for a line that is not an arc.
    KyrMathPoint2D q1, q2, c(-7, -7);
    int gA = -1, mA = -1, gB = -1, mB = -1, a = -1;
    // The element is asked directly as well, so flags and line numbers are compared with its own
    // answer and need no fixed values here.
    element->GetDimensionLine(q1, gA, mA, q2, gB, mB, a, c);
    ExpectPoint(0, 10, p1);
    ExpectPoint(50, 10, p2);
    ExpectPoint(-7, -7, centre);  // not an arc: left as it was
    EXPECT_EQ((std::vector<int>{gA, mA, gB, mB, a}), (std::vector<int>{flagA, lineA, flagB, lineB, arc}));

    double b1[2] = {-1, -1}, e1[2] = {-1, -1}, b2[2] = {-1, -1}, e2[2] = {-1, -1};
    int kind = -1;
    // The null first argument gives the same side as the 0 passed to the element below.
    object->GetLgcExtLinesData(nullptr, &kind, b1, e1, &flagA, &lineA, b2, e2, &flagB, &lineB);
    KyrMathPoint2D r1, s1, r2, s2;
    int k = -1;
    element->GetSideGeometry(0, k, r1, s1, gA, mA, r2, s2, gB, mB);
    // The first extension line runs from (0, 0) up to (0, 10), the start of the dimension line;
    // the second ends at (50, 10), its other end.
    ExpectPoint(0, 0, b1);
    ExpectPoint(0, 10, e1);
    ExpectPoint(50, 0, b2);
    ExpectPoint(50, 10, e2);
    EXPECT_EQ((std::vector<int>{k, gA, mA, gB, mB}), (std::vector<int>{kind, flagA, lineA, flagB, lineB}));

    // Outputs the caller does not give are skipped.
    double only[2] = {-1, -1};
    object->GetLgcDimLineData(nullptr, nullptr, nullptr, only, nullptr, nullptr, nullptr, nullptr);
    ExpectPoint(50, 10, only);
    // With no output wanted at all the call must still pass without a report.
    object->GetLgcExtLinesData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, WithoutALegacyElementTheOutputsAreUntouched) {
    double p1[2] = {-1, -2}, p2[2] = {-3, -4}, centre[2] = {-5, -6};
    int values[5] = {-1, -2, -3, -4, -5};
    // No legacy element was linked in this test. Every output starts with a different value, so
    // any write or mix-up shows.
    object->GetLgcDimLineData(p1, &values[0], &values[1], p2, &values[2], &values[3], &values[4], centre);
    object->GetLgcExtLinesData(nullptr, &values[0], p1, p2, &values[1], &values[2], centre, p1, &values[3], &values[4]);
    ExpectPoint(-1, -2, p1);
    ExpectPoint(-3, -4, p2);
    ExpectPoint(-5, -6, centre);
    EXPECT_EQ((std::vector<int>{-1, -2, -3, -4, -5}), std::vector<int>(values, values + 5));
    // Having no legacy element is a normal state for a dimension, so nothing is reported, in
    // contrast to a missing clipping or dimension model.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, TheAnnotationStandardIsTheDrawingsLegacyOne) {
    KyrIAnnotationStandard_var expected(drawing.LegacyContainer().get());
    ASSERT_TRUE(expected);
    KyrIAnnotationStandard_var standard = KyrDrwDimDimensionTestAccess::GetAnnotationStandard(dimension.feature.get());
    // Compared by COM identity, since two interface pointers to the same object need not be equal.
    EXPECT_TRUE(KyrOmxAreCOMEqual(expected, standard));
    // Any feature of the drawing reaches it, the dimension's early objects too.
    standard = KyrDrwDimDimensionTestAccess::GetAnnotationStandard(dimension.linesEarly.get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(expected, standard));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectForwarding, AnObjectWithoutAStandardToReachIsReportedAndAnswersNull) {
    EXPECT_TRUE(KyrDrwDimDimensionTestAccess::GetAnnotationStandard(nullptr) == nullptr);
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 1));
    ClearChecks();
    // The legacy container is no feature.
    EXPECT_TRUE(KyrDrwDimDimensionTestAccess::GetAnnotationStandard(drawing.LegacyContainer().get()) == nullptr);
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 1));
    ClearChecks();
    // A legacy container that does not answer the standard.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "LgcAnndCont", IID_KyrIAnnotationStandard, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    // Made after the fake is attached, so that this drawing's legacy container is the one without
    // a standard; the fixture's drawing already existed.
    TestDrawing bare("Drawing2");
    KyrISpecObject_var feature = bare.Instanciate("DrwDimension");
    EXPECT_TRUE(KyrDrwDimDimensionTestAccess::GetAnnotationStandard(feature.get()) == nullptr);
    // Here the container is reached and only the standard is missing, which gives a failed
    // condition in place of the pointer reports above.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_BOOL_IS_FALSE, 1));
}
