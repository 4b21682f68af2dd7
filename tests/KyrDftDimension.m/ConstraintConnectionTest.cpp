// A view's 2D constraint seen as the geometry connection of the dimension it drives: its targets are its
// elements, in order; emptying it or removing one target clears elements; it resolves to itself.
#include "ConstraintDYS.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICstFactory.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "DimConstraintFixture.h"

namespace {
class ConstraintConnection : public DimConstraintFixture {};

TEST_F(ConstraintConnection, TheViewsConstraintListsItsElementsAsTargetsAndIsAggregatedUnderTheView) {
    KyrICstFactory_var factory(drawing.view.get());
    ASSERT_TRUE(factory);
    auto third = KyrAdopt(new KyrDMLine2D({0.0, 9.0}, {10.0, 9.0}));
    KyrBaseUnknown_var made =
        factory->CreateConstraint(2, first.get(), nullptr, third.get(), KyrUnicodeString("Measured"), 0.0);
    ASSERT_TRUE(made);
    // The view is the constraint's father.
    KyrISpecObject_var feature(made.get());
    ASSERT_TRUE(feature);
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    EXPECT_TRUE(KyrOmxAreCOMEqual(father.get(), drawing.view.get()));

    KyrIAnnGeometryConnection_var connection(made.get());
    ASSERT_TRUE(connection);
    KyrListValKyrBaseUnknown_var targets;
    targets.Append(KyrBaseUnknown_var(second.get()));  // emptied first
    ASSERT_EQ(S_OK, connection->GetGeometries(targets));
    ASSERT_EQ(2, targets.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(targets[1].get(), first.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(targets[2].get(), third.get()));
    EXPECT_EQ(2, connection->GetComponentCount());
    EXPECT_FALSE(connection->IsEmpty());
    EXPECT_EQ(S_OK, connection->IsComponent(third.get()));
    EXPECT_EQ(S_FALSE, connection->IsComponent(second.get()));
    EXPECT_EQ(S_FALSE, connection->IsComponent(nullptr));

    KyrBaseUnknown_var resolved;
    EXPECT_EQ(S_OK, connection->GetResolvedConnection(resolved));
    EXPECT_TRUE(KyrOmxAreCOMEqual(resolved.get(), made.get()));

    // One target removed: the element is cleared, the others stay in their slots.
    EXPECT_EQ(E_INVALIDARG, connection->RemoveComponent(nullptr));
    EXPECT_EQ(S_FALSE, connection->RemoveComponent(second.get()));
    EXPECT_EQ(S_OK, connection->RemoveComponent(first.get()));
    KyrICst_var cst(made.get());
    EXPECT_FALSE(cst->GetCstElement(1));
    EXPECT_TRUE(KyrOmxAreCOMEqual(cst->GetCstElement(3).get(), third.get()));
    EXPECT_EQ(1, connection->GetComponentCount());

    // Emptied: no target and no element left.
    EXPECT_EQ(S_OK, connection->RemoveAllTargets());
    EXPECT_TRUE(connection->IsEmpty());
    ASSERT_EQ(S_OK, connection->GetGeometries(targets));
    EXPECT_EQ(0, targets.Size());
    for (int index = 1; index <= 3; ++index) EXPECT_FALSE(cst->GetCstElement(index)) << index;
    EXPECT_TRUE(Checks().empty());
}

// The view's constraint is hybrid only when it ties its 2D geometry to a drafting connector; on the view's own
// geometry alone it is a plain 2D constraint, so the dimension it drives keeps the check of its parents (a circle's
// diameter or radius and an angle between two lines are built from their geometry, not left in the failed state).
TEST_F(ConstraintConnection, TheViewsConstraintIsHybridOnlyWhenItTiesItsGeometryToADraftingConnector) {
    KyrICstFactory_var factory(drawing.view.get());
    ASSERT_TRUE(factory);
    auto circle = KyrAdopt(new KyrDMCircle2D({5.0, 5.0}, 2.0, 0.0, 6.283185307179586));
    auto connector = KyrAdopt(new KyrDrwConnector);
    const struct {
        const char* name;
        int type;
        KyrBaseUnknown* e1;
        KyrBaseUnknown* e2;
        KyrBaseUnknown* e3;
        bool hybrid;
        unsigned char required;
    } cases[] = {
        {"a circle's radius", 13, circle.get(), nullptr, nullptr, false, 1},
        {"an angle between two lines", 7, first.get(), second.get(), nullptr, false, 1},
        {"a distance between two lines", 2, first.get(), second.get(), nullptr, false, 1},
        {"a line and a connector", 2, first.get(), connector.get(), nullptr, true, 1},
        {"a connector and a line", 2, connector.get(), first.get(), nullptr, true, 1},
        // Hybrid by its third element; its first two are geometry without a connector.
        {"two lines and a connector third", 2, first.get(), second.get(), connector.get(), true, 0},
    };
    for (const auto& c : cases) {
        KyrBaseUnknown_var made =
            factory->CreateConstraint(c.type, c.e1, c.e2, c.e3, KyrUnicodeString("Measured"), 0.0);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(c.hybrid, static_cast<bool>(KyrI2DHybConstraint_var(made.get()))) << c.name;
        KyrIAnnDimConstraintGeomHandler_var handler(made.get());
        ASSERT_TRUE(handler) << c.name;
        EXPECT_EQ(c.required, handler->IsParentCheckRequired()) << c.name;
    }
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
