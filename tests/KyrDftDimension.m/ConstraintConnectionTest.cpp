// A view's hybrid 2D constraint seen as the geometry connection of the dimension it drives: its targets are its
// elements, in order; emptying it or removing one target clears elements; it resolves to itself.
#include "ConstraintDYS.h"
#include "KyrDMGeometry2D.h"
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
}  // namespace
