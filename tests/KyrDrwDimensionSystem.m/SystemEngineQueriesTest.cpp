// The queries every layout engine shares and the key sort of the engine services.
#include <algorithm>
#include <cmath>
#include <random>

#include "ConstraintDRW.h"
#include "DimSystemFixture.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrMathConstants.h"
#include "KyrSpecContainer.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionFixture.h"
#include "KyrDrwSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwSystemMemberPoints.h"

namespace {
// The exchange sort the member order is defined by: passes over neighbouring pairs, a pair swapped only when the
// first key is strictly greater, until a pass swaps nothing.
std::vector<size_t> ExchangeOrder(const std::vector<double>& keys) {
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < order.size(); ++i)
            if (keys[order[i]] > keys[order[i + 1]]) {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
    }
    return order;
}
}  // namespace

class SystemEngineQueries : public DimSystemFixture {};

TEST_F(SystemEngineQueries, SortByKeyGivesTheExchangeSortsOrderOnRandomKeysWithTies) {
    std::mt19937 random(45);
    for (int round = 0; round < 20; ++round) {
        const size_t n = 2 + random() % 40;
        std::vector<double> keys;
        std::vector<KyrBaseUnknown_var> objects;
        KyrListValKyrBaseUnknown_var list;
        for (size_t i = 0; i < n; ++i) {
            keys.push_back(double(random() % 6));  // few values: many ties
            objects.push_back(KyrAdopt(new KyrBaseUnknown));
            list.Append(objects.back());
        }
        const std::vector<size_t> expected = ExchangeOrder(keys);
        std::vector<double> sorted = keys;
        KyrDrwSystemEngineServices::SortByKey(list, sorted);
        ASSERT_EQ(int(n), list.Size());
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(objects[expected[i]].get(), list[int(i) + 1].get()) << round << " " << i;
            EXPECT_EQ(keys[expected[i]], sorted[i]);
        }
    }
}

TEST_F(SystemEngineQueries, SortByKeyCasesOfThePartAndKeysThatAreNoNumbers) {
    auto a = KyrAdopt(new KyrBaseUnknown), b = KyrAdopt(new KyrBaseUnknown), c = KyrAdopt(new KyrBaseUnknown);
    KyrListValKyrBaseUnknown_var list;
    list.Append(a);
    list.Append(b);
    list.Append(c);
    std::vector<double> keys = {3, 1, 1};
    KyrDrwSystemEngineServices::SortByKey(list, keys);
    EXPECT_EQ(b.get(), list[1].get());
    EXPECT_EQ(c.get(), list[2].get());
    EXPECT_EQ(a.get(), list[3].get());
    // Keys that are not numbers go last, in their order.
    keys = {std::nan(""), 2, std::nan("")};
    KyrDrwSystemEngineServices::SortByKey(list, keys);
    EXPECT_EQ(c.get(), list[1].get());
    EXPECT_EQ(b.get(), list[2].get());
    EXPECT_EQ(a.get(), list[3].get());
    EXPECT_EQ(2.0, keys[0]);
    // Lists of different lengths are left alone.
    std::vector<double> shorter = {1};
    KyrDrwSystemEngineServices::SortByKey(list, shorter);
    EXPECT_EQ(c.get(), list[1].get());
}

TEST_F(SystemEngineQueries, FarthestPairPresetsItsOutputsToTheFirstTwoPoints) {
    struct Row {
        const char* name;
        std::vector<KyrMathPoint2D> points;
        HRESULT status;
        KyrMathPoint2D p, q;
    };
    const KyrMathPoint2D far(-50, -50);
    const Row rows[] = {
        {"four equal points", {{2, 3}, {2, 3}, {2, 3}, {2, 3}}, S_OK, {2, 3}, {2, 3}},
        {"the first largest distance", {{0, 0}, {3, 0}, {0, 4}, {-3, 0}}, S_OK, {3, 0}, {-3, 0}},
        {"one point", {{1, 1}}, E_FAIL, far, far},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrMathPoint2D p = far, q = far;
        EXPECT_EQ(row.status, KyrDrwSystemEngine::FarthestPair(row.points, p, q));
        EXPECT_EQ(row.p, p);
        EXPECT_EQ(row.q, q);
    }
}

TEST_F(SystemEngineQueries, TheReferenceOfBasicSymmetricAndChainedSystems) {
    for (int type : {0, 4}) {
        KyrISpecObject_var system = NewSystem(type);
        KyrIDrwDimSystemMdl_var model(system.get());
        KyrBaseUnknown_var reference;
        KyrMathPoint2D origin(7, 8);
        EXPECT_EQ(S_OK, model->GetSystemReference(reference, origin, nullptr, nullptr));
        EXPECT_FALSE(reference);
        EXPECT_EQ(KyrMathPoint2D(7, 8), origin);
    }
    KyrISpecObject_var chained = NewSystem(1);
    KyrIDrwDimSystemMdl_var model(chained.get());
    KyrBaseUnknown_var reference;
    KyrMathPoint2D origin;
    EXPECT_EQ(E_FAIL, model->GetSystemReference(reference, origin, nullptr, nullptr));
    const KyrMathPoint2D pick(1, 1);
    // No member: nothing to be measured from.
    EXPECT_EQ(E_FAIL, model->GetSystemReference(reference, origin, &pick, nullptr));
}

TEST_F(SystemEngineQueries, NeutralAnswersForANullMember) {
    KyrMathPoint2D a, b;
    double key = 0.0;
    EXPECT_EQ(E_FAIL, KyrDrwSystemEngine::ComputeMemberExtent(nullptr, a, b, key, 0));
    EXPECT_EQ(1.0, KyrDrwSystemEngine::GetViewScale(nullptr));
    EXPECT_EQ(0.0, KyrDrwSystemEngine::GetValueLength(nullptr));
    EXPECT_EQ(0, KyrDrwSystemEngine::GetValuePositionCode(nullptr));
    KyrMathLine2D l1, l2;
    EXPECT_EQ(E_FAIL, KyrDrwSystemEngine::ComputeExtensionLines(nullptr, l1, l2));
    KyrBaseUnknown_var element;
    EXPECT_EQ(E_FAIL, KyrDrwSystemEngine::GetExtensionLineGeometry(nullptr, 1, element));
    const KyrMathLine2D axis(KyrMathPoint2D(0, 0), KyrMathVector2D(1, 0));
    EXPECT_EQ(KyrMathPoint2D(5, 1), KyrDrwSystemEngine::NearestToReferenceLine(axis, {5, 1}, {0, -1}, {3, 2}));
    EXPECT_EQ(KyrMathPoint2D(0, -0.5), KyrDrwSystemEngine::NearestToReferenceLine(axis, {5, 1}, {0, -0.5}, {3, 2}));
}

TEST_F(SystemEngineQueries, TheValuePositionCodeTable) {
    KyrISpecObject_var member = NewDimension(0);
    KyrIDrwDimDimension_var dimension(member.get());
    KyrIDrwDimValue_var value = dimension->GetValue();
    ASSERT_TRUE(value);
    const int expected[3][3] = {{6, 7, 8}, {3, 4, 5}, {0, 1, 2}};
    for (int r = 0; r < 3; ++r)
        for (int o = 0; o < 3; ++o) {
            value->SetReference(r);
            value->SetOrientation(o);
            EXPECT_EQ(expected[r][o], KyrDrwSystemEngine::GetValuePositionCode(dimension.get())) << r << o;
        }
    value->SetReference(3);
    EXPECT_EQ(0, KyrDrwSystemEngine::GetValuePositionCode(dimension.get()));
}

// Members on a 2D constraint whose first element is a line and whose second is a drafting connector.
class SystemEngineMemberQueries : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContractsWithLibraryHandler();
    }
    // A member of the type with its dimension-line points (d1, d2, d3) and extension-line anchors (e1, e2).
    KyrIDrwDimDimension_var Member(int type, KyrMathPoint2D d1, KyrMathPoint2D d2, KyrMathPoint2D d3, KyrMathPoint2D e1,
                                   KyrMathPoint2D e2) {
        KyrISpecObject_var feature = NewDimension(type);
        KyrIDrwDimDimension_var member(feature.get());
        double p1[2] = {d1.GetX(), d1.GetY()}, p2[2] = {d2.GetX(), d2.GetY()}, p3[2] = {d3.GetX(), d3.GetY()};
        member->GetDimensionLine()->SetPoints(p1, p2, p3);
        double q1[2] = {e1.GetX(), e1.GetY()}, q2[2] = {e2.GetX(), e2.GetY()}, q3[2] = {0, 0};
        member->GetExtensionLine()->SetPoints(q1, q2, q3);
        auto line = KyrAdopt(new KyrDMLine2D(e1, e1 + (d1 - e1)));
        auto connector = KyrAdopt(new KyrDrwConnector(3));
        connector->SetConnectorFeature(true);
        auto constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
        KyrSpecContainer::FromComponent(drawing->container.get())->AddFeature(constraint.get());
        constraint->SetCstElement(1, line.get());
        constraint->SetCstElement(2, static_cast<KyrIDrwConnector*>(connector.get()));
        SetDimensionHolder(feature.get(), static_cast<KyrSpecObject*>(constraint.get()));
        held.push_back(KyrBaseUnknown_var(line.get()));
        held.push_back(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get())));
        held.push_back(KyrBaseUnknown_var(constraint.get()));
        return member;
    }
    // The extent of the corners projected on the direction.
    static double Extent(const KyrMathPoint2D (&corners)[4], KyrMathVector2D direction) {
        direction.Normalize();
        double low = 0.0, high = 0.0;
        for (int i = 0; i < 4; ++i) {
            const double t = (corners[i] - KyrMathPoint2D(0, 0)).Dot(direction);
            low = i == 0 ? t : std::min(low, t);
            high = i == 0 ? t : std::max(high, t);
        }
        return high - low;
    }
    std::vector<KyrBaseUnknown_var> held;
};

TEST_F(SystemEngineMemberQueries, ADistanceAnswersItsStoredGeometry) {
    // A distance from (0, 0) to (50, 0), its line 5 above.
    KyrIDrwDimDimension_var member = Member(0, {0, 5}, {50, 5}, {25, 5}, {0, 0}, {50, 0});
    KyrMathPoint2D a, b;
    double key = 0.0;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::ComputeMemberExtent(member.get(), a, b, key, 0));
    EXPECT_EQ(KyrMathPoint2D(0, 5), a);
    EXPECT_EQ(KyrMathPoint2D(50, 5), b);
    EXPECT_DOUBLE_EQ(50.0, key);
    // The extension lines run from the anchors to the dimension line.
    KyrMathLine2D l1, l2;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::ComputeExtensionLines(member.get(), l1, l2));
    EXPECT_EQ(KyrMathPoint2D(0, 0), l1.GetOrigin());
    EXPECT_EQ(KyrMathVector2D(0, 5), l1.GetDirection());
    EXPECT_EQ(KyrMathPoint2D(50, 0), l2.GetOrigin());
    EXPECT_EQ(KyrMathVector2D(0, 5), l2.GetDirection());
    // The first element is answered itself, the connector as a copy of it.
    KyrBaseUnknown_var element;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::GetExtensionLineGeometry(member.get(), 1, element));
    ASSERT_TRUE(element);
    EXPECT_EQ(held[0]->GetImpl(), element->GetImpl());
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::GetExtensionLineGeometry(member.get(), 2, element));
    ASSERT_TRUE(KyrIDrwConnector_var(element.get()));
    EXPECT_NE(held[1]->GetImpl(), element->GetImpl());
    // The value's length: its box along the dimension line.
    KyrMathPoint2D corners[4];
    KyrIDrwAnnotationComponent_var(member.get())->GetBox(corners[0], corners[1], corners[2], corners[3]);
    EXPECT_NEAR(Extent(corners, {1, 0}), KyrDrwSystemEngine::GetValueLength(member.get()), 1e-9);
}

TEST_F(SystemEngineMemberQueries, AnAngleAnswersItsStoredGeometry) {
    // A right angle centred on the origin, its arc of radius 10, its anchors at 20 on both axes.
    KyrIDrwDimDimension_var member = Member(4, {10, 0}, {0, 10}, {0, 0}, {20, 0}, {0, 20});
    member->GetValue()->SetValue(KyrPI / 2);
    KyrMathPoint2D a, b;
    double key = 0.0;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::ComputeMemberExtent(member.get(), a, b, key, 0));
    EXPECT_EQ(KyrMathPoint2D(10, 0), a);
    EXPECT_EQ(KyrMathPoint2D(0, 10), b);
    EXPECT_DOUBLE_EQ(KyrPI / 2, key);
    // The extension lines run from the centre through the anchors.
    KyrMathLine2D l1, l2;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::ComputeExtensionLines(member.get(), l1, l2));
    EXPECT_EQ(KyrMathPoint2D(0, 0), l1.GetOrigin());
    EXPECT_EQ(KyrMathVector2D(20, 0), l1.GetDirection());
    EXPECT_EQ(KyrMathPoint2D(0, 0), l2.GetOrigin());
    EXPECT_EQ(KyrMathVector2D(0, 20), l2.GetDirection());
    KyrBaseUnknown_var element;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::GetExtensionLineGeometry(member.get(), 1, element));
    ASSERT_TRUE(element);
    EXPECT_EQ(held[0]->GetImpl(), element->GetImpl());
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::GetExtensionLineGeometry(member.get(), 2, element));
    EXPECT_TRUE(KyrIDrwConnector_var(element.get()));
    // The value's length: its box across the direction from the box's centre to the angle's centre.
    KyrMathPoint2D corners[4];
    KyrIDrwAnnotationComponent_var(member.get())->GetBox(corners[0], corners[1], corners[2], corners[3]);
    KyrMathPoint2D p, q;
    ASSERT_EQ(S_OK, KyrDrwSystemEngine::FarthestPair({corners[0], corners[1], corners[2], corners[3]}, p, q));
    const KyrMathPoint2D centre((p.GetX() + q.GetX()) / 2, (p.GetY() + q.GetY()) / 2);
    const KyrMathVector2D towards = KyrMathPoint2D(0, 0) - centre;
    const double expected = towards.Norm() > 0 ? Extent(corners, {-towards.GetY(), towards.GetX()}) : 0.0;
    EXPECT_NEAR(expected, KyrDrwSystemEngine::GetValueLength(member.get()), 1e-9);
}

// Within a layout pass a member's stored points are read once: a change the pass is not told of is not seen, one
// it is told of (a move) is; a pass opened within another makes the outer one read again, and a move told inside
// reaches both. Outside any pass every read is the stored state.
TEST_F(SystemEngineQueries, ALayoutPassReadsAMemberOnceUntilItIsToldTheMemberMoved) {
    KyrISpecObject_var feature = NewDimension(0);
    KyrIDrwDimDimension_var member(feature.get());
    auto setLine = [&](double y) {
        double a[2] = {0, y}, b[2] = {10, y}, c[2] = {5, y};
        member->GetDimensionLine()->SetPoints(a, b, c);
    };
    auto lineY = [&] { return KyrDrwSystemMemberPoints::Read(member.get()).d1.GetY(); };
    setLine(1);
    {
        KyrDrwSystemMemberPoints::Pass outer;
        EXPECT_EQ(1.0, lineY());
        setLine(2);
        EXPECT_EQ(1.0, lineY());
        KyrDrwSystemMemberPoints::Moved(member.get());
        EXPECT_EQ(2.0, lineY());
        setLine(3);
        {
            KyrDrwSystemMemberPoints::Pass inner;
            EXPECT_EQ(3.0, lineY());
            setLine(4);
            KyrDrwSystemMemberPoints::Moved(member.get());
            EXPECT_EQ(4.0, lineY());
        }
        EXPECT_EQ(4.0, lineY());
    }
    setLine(5);
    EXPECT_EQ(5.0, lineY());
    EXPECT_EQ(nullptr, KyrDrwSystemMemberPoints::Pass::Current());
}
