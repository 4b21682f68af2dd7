// The angle check of a basic system whose first member is an angle: a line off the centre of the system's arcs
// is refused with "Error_DimSysAngle"; a line through it, a point, a circle and an unreadable element pass it
// (and then find no reference to be measured from).
#include "DimSystemFixture.h"
#include <memory>

#include "KyrAnnAnnotable.h"
#include "KyrDrwDimSystemChecker.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrError.h"

class DimSystemAngleCheck : public DimSystemFixture {};

TEST_F(DimSystemAngleCheck, OnlyALineOffTheCentreIsRefused) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var angle = NewDimension(4);
    ASSERT_EQ(S_OK, Take(system.get(), angle.get()));
    // The centre of the member's arc: the third point of its dimension line.
    double d1[2], d2[2], c[2];
    KyrIDrwDimDimension_var(angle.get())->GetDimensionLine()->GetPoints(d1, d2, c);
    const KyrMathPoint2D centre(c[0], c[1]);
    const KyrMathVector2D up(0.0, 1.0), across(1.0, 0.0);
    struct Row {
        const char* name;
        bool scripted;
        KyrAnn2DGeometry geometry;
        const char* key;
    };
    const Row rows[] = {
        {"line off the centre", true,
         KyrAnn2DGeometry(KyrAnnLine2D::Segment(centre + up * 10.0, centre + up * 10.0 + across * 5.0)),
         "Error_DimSysAngle"},
        {"line through the centre", true,
         KyrAnn2DGeometry(KyrAnnLine2D::Segment(centre + across * 3.0, centre + across * 9.0)), ""},
        {"point", true, KyrAnn2DGeometry(KyrAnnPoint2D(centre + up * 10.0)), ""},
        {"circle", true, KyrAnn2DGeometry(KyrAnnCircle2D(centre + up * 10.0, 2.0)), ""},
        {"unreadable", false, KyrAnn2DGeometry(), ""},
    };
    const KyrMathPoint2D position = centre + up * 20.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrError::SetLastError(nullptr);
        KyrBaseUnknown_var element = KyrAdopt(new KyrBaseUnknown);
        if (row.scripted) KyrAnnAnnotable::ScriptGeometry(element.get(), row.geometry, KyrAnn3DGeometry());
        // A basic system gives no reference to measure a new member from: every element ends without member.
        EXPECT_EQ(E_FAIL, Take(system.get(), element.get(), &position));
        EXPECT_EQ(row.key, LastErrorKey());
        EXPECT_EQ(1u, Members(system.get()).size());
        // The checker alone tells the rows apart: only the refused line fails it.
        KyrError::SetLastError(nullptr);
        std::unique_ptr<KyrDrwDimSystemChecker> checker(KyrDrwSystemEngineServices::CreateElementChecker(
            KyrIDrwDimSystem_var(system.get()), element.get(), &position));
        ASSERT_TRUE(checker);
        EXPECT_EQ(*row.key ? E_FAIL : S_OK, checker->Check());
        EXPECT_EQ(row.key, LastErrorKey());
    }
}
