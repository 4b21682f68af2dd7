// The queries every layout engine shares and the key sort of the engine services.
#include <cmath>
#include <random>

#include "DimSystemFixture.h"
#include "KyrDrwSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"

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
