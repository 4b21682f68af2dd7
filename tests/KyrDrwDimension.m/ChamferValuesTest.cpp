// The dimension model's local services. Chamfer values: from the parameters of its constraint, from the values
// saved in the dimension when it had one, then from its legacy element; converted to millimetres and ordered by
// the chamfer's value format. The association with equivalent geometry: its refusals, the place kept, and the
// early object subscribed again on every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CCPTestDoubles.h"
#include "ChamferConstraint.h"
#include "CORBAAny.h"
#include "DimensionObjectFixture.h"
#include "KyrAnnDescription.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrDictionary.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwView.h"
#include "KyrICst.h"
#include "KyrICstFactory.h"
#include "KyrI2DConstraintFactory.h"
#include "KyrCstAttributes.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "KyrIProperty.h"
#include "KyrPnxParm.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"
#include "ViewServicesJournal.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

class ChamferValues : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        SetDimType(14);
        // A chamfer's driving 2D constraint (type 16) the view's constraint factory makes on two lines of the view.
        constraint = MakeChamferConstraint(drawing, true, lines);
        ASSERT_TRUE(constraint);
        ASSERT_EQ(16, KyrICst_var(constraint.get())->GetCstType());
        SetHolder(constraint.get());
        local = KyrIDrwDimDimensionMdlLocal_var(dimension.feature.get());
        ASSERT_TRUE(local);
    }
    void TearDown() override {
        local = nullptr;
        constraint = nullptr;
        lines.clear();
        DimensionObjectFixture::TearDown();
    }
    // The constraint's value parameters (metres and radians), the ones beyond the values given removed.
    void SetParameters(const std::vector<double>& values) { SetChamferParameters(constraint.get(), values); }
    void SetFormat(int format) {
        KyrIDftDimChamfer_var chamfer(dimension.feature.get());
        ASSERT_TRUE(chamfer);
        ASSERT_EQ(S_OK, chamfer->SetValueFormat(KyrDrwDimChfValFormat(format)));
    }
    std::vector<double> Values(HRESULT expected) {
        KyrRawColldouble values;
        values.Append(-1.0);
        EXPECT_EQ(expected, local->GetChamferValues(values));
        std::vector<double> out;
        for (int i = 1; i <= values.Size(); ++i) out.push_back(values[i]);
        return out;
    }
    static void ExpectValues(const std::vector<double>& expected, const std::vector<double>& values) {
        ASSERT_EQ(expected.size(), values.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], values[i], 1.0e-12) << i;
    }
    void StoreProperty(const std::vector<double>& values) {
        _SEQUENCE_CORBAAny sequence(static_cast<unsigned long>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) sequence[static_cast<unsigned long>(i)] <<= values[i];
        CORBAAny any;
        any <<= sequence;
        KyrIProperty_var(dimension.feature.get())->SetProperty("DimChamferValues", any);
    }

    std::vector<KyrBaseUnknown_var> lines;
    KyrISpecObject_var constraint;
    KyrIDrwDimDimensionMdlLocal_var local;
};

// A length of 0.002 m and an angle of 0.5 rad: 2 mm, 2 tan 0.5 mm, 0.5 rad, in the format's order.
TEST_F(ChamferValues, TheConstraintsValuesFollowTheFormat) {
    SetParameters({0.002, 0.5});
    struct Case {
        int format;
        std::vector<double> values;
    } cases[] = {
        {3, {2.0, 0.5}},
        {2, {2.0, 1.092604979687581}},
        {4, {0.5, 2.0}},
        {1, {2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_NO_FATAL_FAILURE(SetFormat(c.format));
        ExpectValues(c.values, Values(S_OK));
    }
    // At a right angle the second length is the first.
    SetParameters({0.003, Pi / 2.0});
    ASSERT_NO_FATAL_FAILURE(SetFormat(2));
    ExpectValues({3.0, 3.0}, Values(S_OK));
    // Two lengths and their angles: the first and third are lengths.
    SetParameters({0.002, 0.25, 0.004, 1.0});
    ExpectValues({2.0, 4.0}, Values(S_OK));
}

// A measured chamfer constraint gives what its lines measure: 3 mm along its edge and 30 degrees, so 3 tan 30 mm
// across it.
TEST_F(ChamferValues, AMeasuredChamferGivesWhatItsLinesMeasure) {
    const ChamferLines at{{10.0, 0.0}, {13.0, std::sqrt(3.0)}, {0.0, 0.0}, {10.0, 0.0}};
    std::vector<KyrBaseUnknown_var> measuredLines;
    KyrISpecObject_var measured = MakeChamferConstraint(drawing, false, measuredLines, at);
    ASSERT_TRUE(measured);
    SetHolder(measured.get());
    const double along = 3.0, angle = std::atan2(std::sqrt(3.0), 3.0), across = std::sqrt(3.0);
    ASSERT_NO_FATAL_FAILURE(SetFormat(3));
    ExpectValues({along, angle}, Values(S_OK));
    ASSERT_NO_FATAL_FAILURE(SetFormat(2));
    ExpectValues({along, across}, Values(S_OK));
    ASSERT_NO_FATAL_FAILURE(SetFormat(4));
    ExpectValues({angle, along}, Values(S_OK));
}

TEST_F(ChamferValues, SavedValuesOutliveTheConstraint) {
    SetParameters({0.002, 0.5});
    ASSERT_EQ(S_OK, local->SaveChamferValues());
    SetParameters({});
    ASSERT_NO_FATAL_FAILURE(SetFormat(3));
    ExpectValues({2.0, 0.5}, Values(S_OK));
    // A parameter of value 0 counts as no constraint values: the saved ones hold.
    SetParameters({0.0, 0.7});
    ExpectValues({2.0, 0.5}, Values(S_OK));
    // Nothing is saved from a constraint giving none.
    EXPECT_EQ(S_OK, local->SaveChamferValues());
    SetParameters({});
    ExpectValues({2.0, 0.5}, Values(S_OK));
}

TEST_F(ChamferValues, StoredValuesOfAnyLengthAreChecked) {
    SetParameters({});
    StoreProperty({0.001, 0.2, 0.003, 0.4, 0.5});
    EXPECT_TRUE(Values(E_UNEXPECTED).empty());
    StoreProperty({0.001});
    EXPECT_TRUE(Values(E_UNEXPECTED).empty());
    StoreProperty({0.001, 0.2, 0.003});
    ASSERT_NO_FATAL_FAILURE(SetFormat(2));
    ExpectValues({1.0, 3.0}, Values(S_OK));
}

// Neither constraint nor saved values: the legacy element's values by index, S_FALSE when one is not zero.
TEST_F(ChamferValues, TheLegacyElementIsTheLastSource) {
    SetParameters({});
    EXPECT_TRUE(Values(E_FAIL).empty());
    KyrAnnDescription description(14);
    description.SetValue(3.0, 4.0);
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    KyrBaseUnknown_var element = LgcDimensionFactory::CreateLgcDimension(drawing.LegacyContainer().get(), description);
    ASSERT_TRUE(element);
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                             KyrILinkableObject_var(element.get())));
    ASSERT_NO_FATAL_FAILURE(SetFormat(2));
    ExpectValues({3.0, 4.0}, Values(S_FALSE));
    ASSERT_NO_FATAL_FAILURE(SetFormat(1));
    ExpectValues({3.0}, Values(S_FALSE));
}

TEST_F(ChamferValues, ADistanceAnswersItsValueAndNoChamfer) {
    SetDimType(0);
    object->GetValue()->SetValue(12.5);
    ExpectValues({12.5}, Values(E_FAIL));
    EXPECT_EQ(S_OK, local->SaveChamferValues());
    EXPECT_FALSE(KyrIProperty_var(dimension.feature.get())->ExistsProperty("DimChamferValues"));
}
}  // namespace

namespace {
// The early object's subscriber, journalling its calls for the session.
class JournalledSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override {
        Journal().push_back("subscribe");
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        Journal().push_back("unsubscribe");
        return S_OK;
    }
    static std::vector<std::string>& Journal() {
        struct State : KyrSessionState {
            std::vector<std::string> calls;
        };
        return KyrHostSession::State<State>().calls;
    }
};

// The host's dimension takes part in drafting updates.
class UpdatedDimension : public KyrIDrwUpdateListener {};
class EquivalentGeometry : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "KyrDrwDimensionEarly", IID_KyrIDrwSubscriber,
                            [] { return static_cast<KyrBaseUnknown*>(new JournalledSubscriber); },
                            &KyrCastTo<KyrIDrwSubscriber, JournalledSubscriber>, true));
    }
};

// A dimension still on a constraint, or of creation type 0 or 6, is refused.
TEST_F(EquivalentGeometry, ADimensionWithAConstraintOrOfAnUnsettledCreationIsRefused) {
    KyrIDrwDimDimensionMdlLocal_var local(dimension.feature.get());
    ASSERT_TRUE(local);
    // A distance constraint the view makes on two of its lines.
    KyrBaseUnknown_var lines[2];
    for (int i = 0; i < 2; ++i)
        lines[i] = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0.0, 4.0 * i), KyrMathPoint2D(10.0, 4.0 * i)))));
    KyrBaseUnknown_var constraint =
        KyrICstFactory_var(drawing.view.get())
            ->CreateConstraint(2, lines[0].get(), lines[1].get(), nullptr, KyrCstVal_Mode_Measured, 0.0);
    ASSERT_TRUE(constraint);
    SetHolder(constraint.get());
    model->SetCreationType(2);
    EXPECT_EQ(E_UNEXPECTED, local->AssociateToEquivalentGeometry());
    EXPECT_EQ(2, model->GetCreationType());
    SetHolder(nullptr);
    for (int creation : {0, 6}) {
        model->SetCreationType(creation);
        EXPECT_EQ(E_UNEXPECTED, local->AssociateToEquivalentGeometry()) << creation;
        EXPECT_EQ(creation, model->GetCreationType());
    }
    EXPECT_TRUE(JournalledSubscriber::Journal().empty());
}

// Equivalent geometry found but no constraint made on it (the view's constraint factory refuses): E_FAIL, and
// the early object is subscribed again all the same.
TEST_F(EquivalentGeometry, AFailedAssociationStillSubscribesTheEarlyObjectAgain) {
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()));
    ASSERT_NE(nullptr, view);
    view->SetRefusingConstraints(true);
    KyrIDrwDimDimensionMdlLocal_var local(dimension.feature.get());
    SetHolder(nullptr);
    SetDimType(0);
    model->SetCreationType(2);
    double p1[2] = {0, 0}, p2[2] = {20, 0}, p3[2] = {10, 0}, e1[2] = {0, -5}, e2[2] = {20, -5}, ec[2] = {10, -5};
    object->GetDimensionLine()->SetPoints(p1, p2, p3);
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    object->GetValue()->SetValue(20.0);
    EXPECT_EQ(E_FAIL, local->AssociateToEquivalentGeometry());
    EXPECT_EQ((std::vector<std::string>{"unsubscribe", "subscribe"}), JournalledSubscriber::Journal());
    EXPECT_EQ(2, model->GetCreationType());
}

// Without equivalent geometry (a dimension line of coincident points) the dimension keeps its place.
TEST_F(EquivalentGeometry, WithoutEquivalentGeometryTheDimensionKeepsItsPlace) {
    KyrIDrwDimDimensionMdlLocal_var local(dimension.feature.get());
    SetHolder(nullptr);
    SetDimType(0);
    model->SetCreationType(2);
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_TRUE(annotation);
    ASSERT_EQ(S_OK, annotation->SetPosition(3.0, 4.0));
    object->GetDimensionLine()->SetPositioningMode(KyrDimPositioningMode(1));
    EXPECT_EQ(S_OK, local->AssociateToEquivalentGeometry());
    double x = 0.0, y = 0.0;
    annotation->GetPosition(x, y);
    EXPECT_EQ(3.0, x);
    EXPECT_EQ(4.0, y);
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    EXPECT_EQ(KyrDimPositioningMode(0), object->GetDimensionLine()->GetPositioningInformations(shift, domain));
    EXPECT_EQ(7, model->GetCreationType());
    EXPECT_EQ((std::vector<std::string>{"unsubscribe", "subscribe"}), JournalledSubscriber::Journal());
}
}  // namespace

namespace {
// Equivalent geometry found: the view makes a constraint of the distance's legacy code (2) on the equivalent
// elements, measured and without value, and the dimension is associated with it, placed as before, positioned
// in mode 0, of creation type 7.
TEST_F(EquivalentGeometry, TheViewsConstraintOnTheEquivalentElementsBecomesTheDimensionsDefinition) {
    ViewServicesJournal::Attach();
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwUpdateListener, UpdatedDimension>("DrwDimension")));
    const std::vector<ViewServicesRequest>& requests = ViewServicesJournal::Requests();
    KyrIDrwDimDimensionMdlLocal_var local(dimension.feature.get());
    SetHolder(nullptr);
    SetDimType(0);
    model->SetCreationType(2);
    double p1[2] = {0, 0}, p2[2] = {20, 0}, p3[2] = {10, 0}, e1[2] = {0, -5}, e2[2] = {20, -5}, ec[2] = {10, -5};
    object->GetDimensionLine()->SetPoints(p1, p2, p3);
    object->GetExtensionLine()->SetPoints(e1, e2, ec);
    object->GetValue()->SetValue(20.0);
    object->GetDimensionLine()->SetPositioningMode(KyrDimPositioningMode(1));
    KyrIDrwAnnotation_var annotation(dimension.feature.get());
    ASSERT_EQ(S_OK, annotation->SetPosition(3.0, 4.0));

    ASSERT_EQ(S_OK, local->AssociateToEquivalentGeometry()) << ::testing::PrintToString(Checks());
    ASSERT_EQ(1u, requests.size());
    const ViewServicesRequest& request = requests[0];
    EXPECT_FALSE(request.dimensional);
    EXPECT_EQ(2, request.kind);
    EXPECT_TRUE(request.elements[0] && request.elements[1]);
    EXPECT_EQ(0.0, request.value);
    EXPECT_EQ(1, request.mode);
    ASSERT_TRUE(request.made);
    // The view's measured distance constraint on those elements.
    KyrICst_var made(request.made);
    ASSERT_TRUE(made);
    EXPECT_EQ(2, made->GetCstType());
    EXPECT_EQ(std::string(KyrCstVal_Mode_Measured.ConvertToChar()), made->GetCstMode().ConvertToChar());
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(request.elements[size_t(i - 1)], made->GetCstElement(i)->GetImpl()) << i;
    KyrBaseUnknown* holder = nullptr;
    ASSERT_EQ(S_OK, object->GetConstraintOrParameter(holder));
    KyrBaseUnknown_var now = KyrAdopt(holder);
    ASSERT_TRUE(now);
    EXPECT_EQ(request.made, now->GetImpl());
    double x = 0.0, y = 0.0;
    annotation->GetPosition(x, y);
    EXPECT_EQ(3.0, x);
    EXPECT_EQ(4.0, y);
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    EXPECT_EQ(KyrDimPositioningMode(0), object->GetDimensionLine()->GetPositioningInformations(shift, domain));
    EXPECT_EQ(7, model->GetCreationType());
    EXPECT_EQ((std::vector<std::string>{"unsubscribe", "subscribe"}), JournalledSubscriber::Journal());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());

    // A view that makes nothing: E_FAIL, the dimension left without definition, subscribed again.
    SetHolder(nullptr);
    model->SetCreationType(2);
    dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()))->SetRefusingConstraints(true);
    JournalledSubscriber::Journal().clear();
    EXPECT_EQ(E_FAIL, local->AssociateToEquivalentGeometry());
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(2, requests[1].kind);
    EXPECT_EQ(nullptr, requests[1].made);
    EXPECT_EQ(2, model->GetCreationType());
    EXPECT_EQ((std::vector<std::string>{"unsubscribe", "subscribe"}), JournalledSubscriber::Journal());
}
}  // namespace
