// Where a dimension lives, the switches, the parents a dimension kind expects and the identity test of a
// transformation.
#include <gtest/gtest.h>

#include "KyrDrwDimServices.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIAnnPresentation.h"
#include "KyrInternalCheck.h"
#include "KyrDictionary.h"
#include "KyrMathConstants.h"
#include "KyrRegistration.h"
#include "KyrMathTransformation.h"
#include "KyrSpecObject.h"
#include "DimensionBuilder.h"
#include "contracts/TestDimensionContracts.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"

namespace {
// Covers the small lookups of KyrDrwDimServices: environment switches, tables by constraint and
// dimension type, the identity test, and the system and view a dimension belongs to. The table
// tests need no drawing, while the system and view tests build one and compare the objects found
// by identity. The view test goes through its sources in turn, so its steps depend on their order.
class DimServicesAccess : public VelmoraTest {
protected:
    void SetUp() override { AttachDimensionContracts(); }
};

TEST_F(DimServicesAccess, AVariableIsOnWhenDefinedWhateverItsValue) {
    // The three switches are held until the test ends, and each has a name of its own so that none
    // can affect another. The value "0" still counts as on.
    ScopedEnv empty("KYR_TEST_EMPTY_SWITCH");
    ScopedEnv valued("KYR_TEST_VALUED_SWITCH", "0");
    ScopedEnv hidden("KYR_TEST_HIDDEN_SWITCH", ScopedEnv::Hide);
    EXPECT_EQ(1, KyrDrwDimServices::CheckVariableActivation("KYR_TEST_EMPTY_SWITCH"));
    EXPECT_EQ(1, KyrDrwDimServices::CheckVariableActivation("KYR_TEST_VALUED_SWITCH"));
    EXPECT_EQ(0, KyrDrwDimServices::CheckVariableActivation("KYR_TEST_HIDDEN_SWITCH"));
    EXPECT_EQ(0, KyrDrwDimServices::CheckVariableActivation(nullptr));
}

TEST_F(DimServicesAccess, TheExpectedParentsFollowTheConstraintTypeThenTheDimensionType) {
    struct Case {
        int constraintType, dimensionType, parents;
    };
    // Each row reads constraint type, dimension type, expected parents. A constraint type with an
    // answer of its own wins: type 16 gives 3 with dimension type 24, which under constraint type
    // 0 gives 0, and type 13 gives 1 with dimension type 14, which under 0 gives 3. The rows
    // starting with 0 show the dimension type deciding, with 0 parents for values such as -1 and
    // 27.
    const Case cases[] = {{16, 0, 3}, {16, 24, 3}, {2, 5, 2},   {18, 14, 2}, {19, 0, 1}, {13, 14, 1},
                          {0, 24, 0}, {0, 26, 2},  {0, 23, 1},  {0, 14, 3},  {0, 13, 0}, {0, 20, 0},
                          {3, 1, 2},  {0, -1, 0},  {99, 22, 1}, {0, 27, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.parents, KyrDrwDimServices::GetExpectedNbParents(c.constraintType, KyrDrwDimType(c.dimensionType)))
            << c.constraintType << " " << c.dimensionType;
}

TEST_F(DimServicesAccess, AConstraintTypeGivesItsDimensionTypeAndAnyOtherNone) {
    // Each row reads constraint type, then dimension type. Several constraint types can share a
    // result, as 7 and 19 do with 4, and 20 is the answer for those without one, the negative -3
    // included.
    const int table[][2] = {{2, 0}, {6, 2}, {7, 4}, {19, 4}, {13, 5}, {16, 14}, {0, 20}, {8, 20}, {-3, 20}};
    for (const auto& entry : table)
        EXPECT_EQ(entry[1], static_cast<int>(KyrDrwDimServices::GetDimType(entry[0]))) << entry[0];
}

TEST_F(DimServicesAccess, OnlyAnIsometryCloseToTheIdentityIsTheIdentity) {
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The mirror keeps all lengths, so an isometry test alone would let it pass; its trace is 1
    // where the identity has 3.
    const double mirror[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Trace 3, but lengths change: only the isometry test tells it.
    const double stretch[9] = {1.0 + 5.0e-7, 0, 0, 0, 1.0 - 5.0e-7, 0, 0, 0, 1};
    struct Case {
        const double* matrix;
        KyrMathVector shift;
        HRESULT answer;
    };
    // The shift has a tolerance: a length of 1.0e-6 still passes and 2.0e-6 does not. Since the
    // matrix is the exact identity in those rows, the shift alone decides them.
    const Case cases[] = {{identity, KyrMathVector(0, 0, 0), S_OK},
                          {identity, KyrMathVector(1.0e-6, 0, 0), S_OK},
                          {identity, KyrMathVector(0, 0, 2.0e-6), E_FAIL},
                          {mirror, KyrMathVector(0, 0, 0), E_FAIL},
                          {stretch, KyrMathVector(0, 0, 0), E_FAIL}};
    for (const Case& c : cases) {
        KyrMathTransformation transformation(c.matrix, c.shift);
        EXPECT_EQ(c.answer, KyrDrwDimServices::IsTransfoIdentity(&transformation));
    }
    // A quarter turn is a true rotation without any shift, so only its trace of 0 + 0 + 1 = 1
    // gives it away.
    KyrMathTransformation quarter =
        KyrMathTransformation::Rotation(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), KyrPIBY2);
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::IsTransfoIdentity(&quarter));
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::IsTransfoIdentity(nullptr));
}

TEST_F(DimServicesAccess, ADimensionIsInTheSystemThatHoldsItAndInNoneUnderAView) {
    TestDrawing drawing;
    KyrISpecObject_var inView = drawing.Instanciate("DrwDimension");
    EXPECT_FALSE(KyrDrwDimServices::DimensionInASystem(KyrIDrwDimDimension_var(inView.get())));
    EXPECT_FALSE(KyrDrwDimServices::DimensionInASystem(nullptr));

    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    // The member is made outside the view, so that the system can become its father; a dimension
    // placed like the one above already stands under the view.
    KyrISpecObject_var member = drawing.Instanciate("DrwDimension", nullptr, false);
    auto* father = dynamic_cast<KyrSpecObject*>(system->GetImpl());
    ASSERT_TRUE(father != nullptr);
    ASSERT_EQ(S_OK, father->AdoptComponent(member.get()));
    KyrIDrwDimSystem_var found = KyrDrwDimServices::DimensionInASystem(KyrIDrwDimDimension_var(member.get()));
    // The two handles are of different interface types, so they are compared as objects and not by
    // pointer value.
    EXPECT_TRUE(KyrOmxAreCOMEqual(found, system));
}

// The presentation of the session's dimensions: it answers the view a test names.
KyrBaseUnknown* gPresentedView = nullptr;
class TestDimPresentation : public KyrIAnnPresentation {
public:
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        // The view is asked for its context interface here, so a null view, or one without that
        // interface, gives E_FAIL.
        context = KyrIAnn2DPresentationContext_var(gPresentedView);
        return context ? S_OK : E_FAIL;
    }
};

TEST_F(DimServicesAccess, TheViewComesFromTheAnnotationModelElseFromThePresentation) {
    TestDrawing drawing;
    KyrISpecObject_var placed = drawing.Instanciate("DrwDimension");
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(placed.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(view, drawing.view));

    // This dimension is made outside the view, so the annotation model has no view for it. The
    // null answer below must be taken before the presentation is attached, as afterwards there is
    // a second source.
    KyrISpecObject_var loose = drawing.Instanciate("DrwDimension", nullptr, false);
    EXPECT_FALSE(KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(loose.get())));
    EXPECT_FALSE(KyrDrwDimServices::GetView(nullptr));

    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnPresentation, [] { return static_cast<KyrBaseUnknown*>(new TestDimPresentation); },
        &KyrCastTo<KyrIAnnPresentation, TestDimPresentation>);
    // The global owns nothing and relies on the drawing to keep the view alive, so it must be
    // cleared before the drawing goes at the end of the test.
    gPresentedView = drawing.view.get();
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(loose.get())), drawing.view));
    // Clearing it also makes the attached presentation fail, which shows that a failing
    // presentation ends in an empty view.
    gPresentedView = nullptr;
    EXPECT_FALSE(KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(loose.get())));
}
TEST_F(DimServicesAccess, OnlyABeginPointReferenceIsValidAsOne) {
    // Starting from 7, which is neither answer, shows that the service really writes the output.
    unsigned char valid = 7;
    KyrBaseUnknown_var reference =
        MarkedElement<KyrIAnnForeshortenedBeginingPointReference>(IID_KyrIAnnForeshortenedBeginingPointReference);
    EXPECT_EQ(S_OK, KyrDrwDimServices::IsValidAsForeShortenedBeginingPointReference(reference.get(), valid));
    EXPECT_EQ(1, valid);
    auto other = KyrAdopt(new KyrBaseUnknown);
    // An object of another sort is no error: the status stays S_OK and only the flag says no.
    EXPECT_EQ(S_OK, KyrDrwDimServices::IsValidAsForeShortenedBeginingPointReference(other.get(), valid));
    EXPECT_EQ(0, valid);
    EXPECT_TRUE(Checks().empty());
    // The flag is set back to 7 because it already holds 0, and the test must show that the
    // refused null reference clears it too.
    valid = 7;
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::IsValidAsForeShortenedBeginingPointReference(nullptr, valid));
    EXPECT_EQ(0, valid);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
    EXPECT_EQ("", Checks()[0].detail);
}
}  // namespace
