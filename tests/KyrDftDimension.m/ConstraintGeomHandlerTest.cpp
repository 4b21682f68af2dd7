// The constraint-geometry handlers: a 2D or hybrid constraint and a drafting dimension tied to it answer alike;
// objects without the constraint interfaces answer each handler's defaults.
#include <memory>

#include "ConstraintDRW.h"
#include "ConstraintDYS.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrInternalCheck.h"
#include "KyrSpecContainer.h"
#include "DimConstraintFixture.h"

namespace {
// A check report carries the source that raised it, so comparing it with these names shows which
// of the two handlers answered a call.
const char* const kConstraintSource = "Velmora\\KyrDftDimension.m\\src\\KyrEConstraintAnnDimGeomHandler";
const char* const kDimensionSource = "Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimensionAnnDimGeomHandler";

// Each test asks an object for its handler, calls the slots through it and compares the answers
// with the constraint itself. The lines first and second and the dimension come from
// DimConstraintFixture; the dimension stays without a constraint until a test ties one to it.
class ConstraintGeomHandler : public DimConstraintFixture {
protected:
    // A distance constraint of two lines with (e, null, e') as elements, driving 25 mm, sector 3.
    template <class C>
    void Fill(C* constraint) {
        constraint->SetCstElement(1, first.get());
        // Position 2 stays empty on purpose: the count of elements is then 2 although the highest
        // position used is 3, which tells counting apart from taking the last position.
        constraint->SetCstElement(3, second.get());
        constraint->SetCstValue(1, 25.0);
        constraint->SetCstMode(KyrCstVal_Mode_Constrained);
        constraint->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction), KyrUnicodeString(KyrCstVal_Direction_1), 0);
        // This integer is read back as the angle sector, and the radius flag set next as both
        // GetConstraintBoolean and IsRadius.
        constraint->SetDimCstInteger(3);
        constraint->SetRadius(true);
    }
    // The handle asks the object for the interface and stays empty if the object does not answer
    // it, hence the ASSERT_TRUE before use in several tests.
    KyrIAnnDimConstraintGeomHandler_var HandlerOf(KyrBaseUnknown* object) {
        return KyrIAnnDimConstraintGeomHandler_var(object);
    }
};

TEST_F(ConstraintGeomHandler, ConstraintsAndTheDimensionsTiedToThemAnswerEverySlotAlike) {
    auto drw = Add(new ConstraintDRW("Distance.1", 2));
    Fill(drw.get());
    auto dys = Add(new ConstraintDYS("Distance.2", 2));
    Fill(dys.get());
    // Being hybrid changes none of the answers compared here; it matters only to
    // IsParentCheckRequired, tested further down.
    dys->SetHybrid(true);
    // The dimension is tied to the same constraint as the first row, so whatever that row writes
    // is still there when the third row runs.
    ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(dimension.feature.get(), static_cast<KyrSpecObject*>(drw.get())));
    // A drafting dimension answers KyrICst as its constraint but no KyrIDimCst of its own: the slots that ask
    // for it answer their defaults after a check.
    struct Case {
        const char* name;
        KyrBaseUnknown* object;
        // The constraint behind the object, read directly to see whether a write through the
        // handler arrived.
        KyrMfCst* constraint;
        bool dimCst;
    } cases[] = {{"2D constraint", static_cast<KyrSpecObject*>(drw.get()), drw.get(), true},
                 {"hybrid constraint", static_cast<KyrSpecObject*>(dys.get()), dys.get(), true},
                 {"drafting dimension", dimension.feature.get(), drw.get(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearChecks();
        KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(c.object);
        ASSERT_TRUE(handler);
        int mode = 0, count = 0;
        EXPECT_EQ(S_OK, handler->GetConstraintMode(mode));
        EXPECT_EQ(2, mode);
        EXPECT_EQ(S_OK, handler->GetNbConstrainedElements(count));
        EXPECT_EQ(2, count);
        // The references handed back are adopted, so the handles release them and no explicit
        // Release is needed.
        KyrBaseUnknown_var e1 = KyrAdopt(handler->GetConstrainedElement(1));
        KyrBaseUnknown_var e2 = KyrAdopt(handler->GetConstrainedElement(2));
        KyrBaseUnknown_var e3 = KyrAdopt(handler->GetConstrainedElement(3));
        // The test for null comes first, so a missing element fails the expectation instead of
        // being dereferenced.
        EXPECT_TRUE(e1 && e1->IsEqual(static_cast<KyrI2DWFGeometry*>(first.get())));
        EXPECT_FALSE(e2);
        EXPECT_TRUE(e3 && e3->IsEqual(static_cast<KyrI2DWFGeometry*>(second.get())));
        EXPECT_EQ(2, handler->GetConstraintType());
        EXPECT_STREQ(KyrCstVal_Direction_1, handler->GetConstraintAttribute(KyrCstAttr_Direction));
        const int sector = c.dimCst ? 3 : 0;
        EXPECT_EQ(sector, handler->GetConstraintAngleSector());
        EXPECT_EQ(sector, handler->GetConstraintSetting());
        EXPECT_EQ(c.dimCst ? 1 : 0, handler->GetConstraintBoolean());
        EXPECT_EQ(c.dimCst ? 1 : 0, handler->IsRadius());
        KyrIPnxParm_var parameter = handler->GetConstraintValueParameter();
        EXPECT_EQ(c.dimCst, parameter != nullptr);
        // Starting at -1 shows that a refused call leaves the count untouched.
        int listed = -1;
        KyrBaseUnknown** parameters = handler->ListConstraintValueParameters(listed);
        if (c.dimCst) {
            ASSERT_NE(nullptr, parameters);
            EXPECT_EQ(1, listed);
            EXPECT_TRUE(parameters[0]->IsEqual(parameter.get()));
            // The caller owns the array and the reference in its entry: the entry is released
            // first, then the array deleted.
            parameters[0]->Release();
            delete[] parameters;
        } else {
            EXPECT_EQ(nullptr, parameters);
            EXPECT_EQ(-1, listed);
        }

        // Writes reach the constraint: value, attribute, sector (also under its other names), element.
        handler->SetConstraintValue(1, 40.0);
        EXPECT_DOUBLE_EQ(40.0, c.constraint->GetCstValue(1));
        handler->SetConstraintAttribute(KyrCstAttr_Side, KyrCstVal_Side_Negative);
        EXPECT_EQ(KyrUnicodeString(KyrCstVal_Side_Negative),
                  c.constraint->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side)));
        EXPECT_EQ(S_OK, handler->SetAngleSector(5));
        // The dimension answers S_OK too, but without KyrIDimCst nothing is written: its
        // constraint keeps sector 3, while the other rows go from 3 to 5.
        EXPECT_EQ(c.dimCst ? 5 : 3, c.constraint->GetAngleSector());
        // This also puts sector 3 back, which the dimension's row expects to find in the
        // constraint it shares with the first row.
        handler->SetConstraintSetting(3);
        EXPECT_EQ(3, c.constraint->GetAngleSector());
        // Filling the empty position 2 raises the count from 2 to 3. Position 4 is then refused,
        // as a constraint holds elements at positions 1 to 3.
        EXPECT_EQ(S_OK, handler->SetConstrainedElement(2, first.get()));
        EXPECT_EQ(S_OK, handler->GetNbConstrainedElements(count));
        EXPECT_EQ(3, count);
        EXPECT_EQ(E_INVALIDARG, handler->SetConstrainedElement(4, first.get()));
        // Undoes the row's writes. Left in place, element 2 would make the dimension's row count 3
        // elements instead of 2 and find an element where it expects none.
        c.constraint->SetCstElement(2, nullptr);
        c.constraint->SetCstValue(1, 25.0);
        // The dimension's checks: slots 7, 8, 9 twice (IsRadius), 14 twice (SetAngleSector, SetConstraintSetting)
        // and 15 twice (GetConstraintSetting).
        const std::vector<CheckReport> checks = Checks();
        // The dimension's calls add up as 1 + 1 + 2 + 2 + 2 = 8. ClearChecks at the top of the
        // loop keeps the reports of earlier rows out of this number.
        EXPECT_EQ(c.dimCst ? 0u : 8u, checks.size());
        for (const CheckReport& check : checks)
            EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kDimensionSource}), check);
    }
}

TEST_F(ConstraintGeomHandler, EveryModeOtherThanTwoAsksForMeasured) {
    auto drw = Add(new ConstraintDRW("Distance.1", 2));
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(static_cast<KyrSpecObject*>(drw.get()));
    const struct {
        int asked;
        int read;
    } cases[] = {{2, 2}, {0, 1}, {1, 1}, {3, 1}, {2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(S_OK, handler->SetConstraintMode(c.asked));
        // Zero is neither of the expected readings, so a call that wrote nothing would be noticed.
        int mode = 0;
        handler->GetConstraintMode(mode);
        EXPECT_EQ(c.read, mode) << c.asked;
        EXPECT_EQ(c.read == 2 ? KyrCstVal_Mode_Constrained : KyrCstVal_Mode_Measured, drw->GetCstMode());
    }
}

TEST_F(ConstraintGeomHandler, ADraftingDimensionWithoutConstraintReadsMeasuredAndEmpty) {
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension.feature.get());
    ASSERT_TRUE(handler);
    // Both start values differ from the expected 1 and 0, so the handler must have written them.
    int mode = 0, count = -1;
    EXPECT_EQ(S_OK, handler->GetConstraintMode(mode));
    EXPECT_EQ(1, mode);
    EXPECT_EQ(S_OK, handler->GetNbConstrainedElements(count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(nullptr, handler->GetConstrainedElement(1));
    EXPECT_EQ(0, handler->GetConstraintType());
    EXPECT_STREQ("", handler->GetConstraintAttribute(KyrCstAttr_Direction));
    // An untied dimension refuses with E_FAIL and reports no check, unlike the E_UNEXPECTED and
    // the report of a constraint lacking its interface.
    EXPECT_EQ(E_FAIL, handler->SetConstrainedElement(1, first.get()));
    EXPECT_EQ(1, handler->IsParentCheckRequired());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConstraintGeomHandler, AConstraintWithoutTheConstraintInterfacesAnswersTheDefaults) {
    // A bare "ConstraintDRW" feature answers neither KyrICst nor KyrIDimCst. (Every dimension answers KyrICst
    // through the library, so the dimension handler is reached only by its KyrIDimCst slots, shown with the
    // drafting dimension above.)
    KyrISpecObject_var bareConstraint = drawing.MakeFeature("ConstraintDRW", nullptr, false);
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(bareConstraint.get());
    ASSERT_TRUE(handler);
    ClearChecks();
    // The two sevens part the slots: the mode is overwritten with its default 1, while the count
    // must still be 7 after each refused call that takes it.
    int mode = 7, count = 7;
    EXPECT_EQ(S_OK, handler->GetConstraintMode(mode));
    EXPECT_EQ(1, mode);
    // Slot 1 of the constraint handler reports nothing.
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, handler->SetConstraintMode(2));
    EXPECT_EQ(E_UNEXPECTED, handler->GetNbConstrainedElements(count));
    EXPECT_EQ(7, count);
    EXPECT_EQ(nullptr, handler->GetConstrainedElement(1));
    EXPECT_EQ(E_UNEXPECTED, handler->SetConstrainedElement(1, first.get()));
    // This slot returns a plain int, so the failure code itself comes back as the type; a caller
    // cannot take every answer for a constraint type.
    EXPECT_EQ(static_cast<int>(E_UNEXPECTED), handler->GetConstraintType());
    EXPECT_FALSE(handler->GetConstraintValueParameter());
    EXPECT_EQ(nullptr, handler->ListConstraintValueParameters(count));
    EXPECT_EQ(7, count);
    EXPECT_EQ(0, handler->GetConstraintBoolean());
    EXPECT_EQ(E_UNEXPECTED, handler->SetConstraintItem(first.get(), 1));
    EXPECT_STREQ("", handler->GetConstraintAttribute(KyrCstAttr_Direction));
    // The three setters here are judged only by the checks they raise, which enter the total
    // below.
    handler->SetConstraintAttribute(KyrCstAttr_Direction, KyrCstVal_Direction_1);
    handler->SetConstraintValue(1, 3.0);
    handler->SetConstraintInteger(2);
    EXPECT_EQ(0, handler->GetConstraintAngleSector());
    const std::vector<CheckReport> checks = Checks();
    // Fourteen calls follow GetConstraintMode, from SetConstraintMode to GetConstraintAngleSector,
    // and one report is expected for each. A call added to or taken from this test changes the
    // number.
    ASSERT_EQ(14u, checks.size());
    for (const CheckReport& check : checks)
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kConstraintSource}), check);
}

TEST_F(ConstraintGeomHandler, OnlyAHybridConstraintOnTwoGeometriesSkipsTheParentCheck) {
    // Held for the whole test, because the table below keeps only raw pointers.
    auto connector = KyrAdopt(new KyrDrwConnector);
    const struct {
        const char* name;
        bool hybrid;
        KyrBaseUnknown* e1;
        KyrBaseUnknown* e2;
        // The answer is 0 only for a hybrid constraint whose second element is a geometry and
        // whose first is no connector. An empty first position passes: (null, second) gives 0, but
        // (connector, first) gives 1.
        unsigned char required;
    } cases[] = {
        {"hybrid, geometry and connector", true, first.get(), connector.get(), 1},
        {"hybrid, connector and geometry", true, connector.get(), first.get(), 1},
        {"hybrid, two geometries", true, first.get(), second.get(), 0},
        {"hybrid, geometry second and no connector first", true, nullptr, second.get(), 0},
        {"hybrid, no geometry", true, connector.get(), connector.get(), 1},
        {"not hybrid, two geometries", false, first.get(), second.get(), 1},
    };
    for (const auto& c : cases) {
        // A new constraint for each row keeps the elements and the hybrid flag of one case from
        // reaching the next.
        auto constraint = Add(new ConstraintDYS("Cst", 2));
        constraint->SetHybrid(c.hybrid);
        constraint->SetCstElement(1, c.e1);
        constraint->SetCstElement(2, c.e2);
        EXPECT_EQ(c.required, HandlerOf(static_cast<KyrSpecObject*>(constraint.get()))->IsParentCheckRequired())
            << c.name;
    }
    // The empty first element of the fourth row is an ordinary case for the handler and raises no
    // check.
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
