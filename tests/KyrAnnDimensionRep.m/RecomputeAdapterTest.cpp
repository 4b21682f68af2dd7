// The recompute adapter: what it keeps of its setters, the order in which Compute asks its derived class, and what
// a failure leaves (the caller's description, the stored offset, no parent). A derived class of the test journals
// its hooks and fails on demand; its parents stand on sketch geometry of the drawing's view, so that the expert
// really runs. Expected values are computed here from the figures made.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrAnnExpert.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnParent.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwDimRepAdapter.h"
#include "KyrError.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionRep.m\\src\\KyrDrwDimRepAdapter";

// A parent that tells when it goes and where it was indicated.
struct CountedParent : KyrAnnParent {
    using KyrAnnParent::KyrAnnParent;
    ~CountedParent() override {
        --Live();
        Indicated().push_back(GetIndicationPoint());
    }
    static int& Live() {
        static int live = 0;
        return live;
    }
    static std::vector<std::optional<KyrMathPoint2D>>& Indicated() {
        static std::vector<std::optional<KyrMathPoint2D>> points;
        return points;
    }
};

class Journaling : public KyrDrwDimRepAdapter {
public:
    Journaling(KyrBaseUnknown* view, std::vector<KyrBaseUnknown_var> elements) : _view(view), _elements(elements) {}

    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override {
        linkable = nullptr;
        return S_OK;
    }
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription&,
                          const KyrAnnConfiguration& configuration) override {
        calls.push_back("GetAnnParents");
        count = 0;
        for (const KyrBaseUnknown_var& element : _elements) {
            KyrListValKyrBaseUnknown_var cells;
            cells.Append(element);
            KyrAnnAssociativity record;
            if (coded) record.SetInt(2, 0);  // anchored at the element's start
            parents[count++] = new CountedParent(KyrIAnn2DPresentationContext_var(_view), cells, record, configuration);
            ++CountedParent::Live();
        }
        return failing.count("GetAnnParents") ? E_FAIL : S_OK;
    }
    bool frozen = false;
    bool coded = false;  // whether the parents' records code their anchors
    std::vector<std::string> calls;
    std::set<std::string> failing;  // hooks that answer E_FAIL; "raise" makes AdjustDescription raise a host error

    // The stored inputs and results.
    const KyrMathPoint2D* LocationPoint() const { return _locationPoint; }
    double Offset() const { return _offset; }
    int Domain() const { return _positioningDomain; }
    int Type() const { return _type; }
    double ComputedValue() const { return _computedValue; }
    const KyrMathPoint2D* ComputedPoints() const { return _computedPoints; }
    bool HasLimitingPoints() const { return _limitingPoints != nullptr; }

protected:
    HRESULT GetSupportPlane(KyrMathPlane& plane) override {
        calls.push_back("GetSupportPlane");
        if (failing.count("GetSupportPlane")) return E_FAIL;
        return KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(_view), plane);
    }
    HRESULT ComputeMoveData() override {
        calls.push_back("ComputeMoveData");
        return E_UNEXPECTED;
    }
    HRESULT AdjustDescription(KyrAnnDescription&) override {
        calls.push_back("AdjustDescription");
        if (failing.count("raise")) KyrError::ThrowSmartPtr(new KyrError("refused", "Refused", "Test"));
        return S_OK;
    }
    bool IsAFrozenDim() override {
        calls.push_back("IsAFrozenDim");
        return frozen;
    }
    HRESULT SetAssociativityPos(KyrDrwDimType type, KyrAnnExpert* expert) override {
        calls.push_back("SetAssociativityPos " + std::to_string(int(type)) + (expert ? " expert" : " none"));
        return E_FAIL;
    }

private:
    KyrBaseUnknown* _view;
    std::vector<KyrBaseUnknown_var> _elements;
};

KyrBaseUnknown_var U(KyrDMElement2D* element) {
    return KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(element));
}

class RecomputeAdapter : public VelmoraTest {
protected:
    void SetUp() override {
        CountedParent::Live() = 0;
        CountedParent::Indicated().clear();
    }
    void TearDown() override { EXPECT_EQ(0, CountedParent::Live()); }
    KyrSmartPtr<Journaling> Make(std::vector<KyrBaseUnknown_var> elements) {
        return KyrAdopt(new Journaling(drawing.view.get(), elements));
    }
    // Two sketch points 50 apart.
    KyrSmartPtr<Journaling> TwoPoints() { return Make({U(p.get()), U(q.get())}); }
    static void Locate(Journaling& adapter, KyrMathPoint2D at, int measuringMode = 3, double offset = 5.0) {
        EXPECT_EQ(S_OK, adapter.SetLocationData(&at, KyrDrwDimMeasuringMode(measuringMode),
                                                KyrDrwDimRepresentationMode(measuringMode), nullptr, nullptr, offset));
    }

    TestDrawing drawing;
    KyrSmartPtr<KyrDMPoint2D> p = KyrAdopt(new KyrDMPoint2D({10, 0})), q = KyrAdopt(new KyrDMPoint2D({60, 0}));
};

TEST_F(RecomputeAdapter, ANewAdapterAsksItsMoveDataAndHasComputedNoSector) {
    auto adapter = TwoPoints();
    AnnPositioningMode mode = AnnPositioningMode(9);
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(9);
    double offset = 0.0;
    EXPECT_EQ(S_OK, adapter->GetMoveData(mode, domain, offset));
    EXPECT_EQ(std::vector<std::string>{"ComputeMoveData"}, adapter->calls);
    EXPECT_EQ(0, int(mode));
    EXPECT_EQ(2, int(domain));
    EXPECT_EQ(5.0, offset);
    EXPECT_EQ(20, adapter->Type());
    KyrDrwDimAngleSector sector = KyrDrwDimAngleSector(9);
    EXPECT_EQ(S_OK, adapter->GetComputedSector(sector));
    EXPECT_EQ(-1, int(sector));
    // Set once, the move data are answered as they are.
    adapter->calls.clear();
    EXPECT_EQ(S_OK, adapter->SetMoveData(AnnPositioningMode(1), KyrDimPositioningDomain(1), 7.5));
    EXPECT_EQ(S_OK, adapter->GetMoveData(mode, domain, offset));
    EXPECT_TRUE(adapter->calls.empty());
    EXPECT_EQ(1, int(mode));
    EXPECT_EQ(1, int(domain));
    EXPECT_EQ(7.5, offset);
}

TEST_F(RecomputeAdapter, LocationDataAlongADirectionNeedTheDirection) {
    auto adapter = TwoPoints();
    Locate(*adapter, {1, 2}, 3, 6.0);
    ClearChecks();
    KyrMathPoint2D other(8, 9);
    KyrAnnLimitingPoints limits(&other, nullptr, &other, nullptr);
    EXPECT_EQ(E_UNEXPECTED, adapter->SetLocationData(&other, KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(4),
                                                     nullptr, &limits, 9.0));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource}}), Checks());
    // Nothing changed.
    ASSERT_NE(nullptr, adapter->LocationPoint());
    EXPECT_EQ(KyrMathPoint2D(1, 2), *adapter->LocationPoint());
    EXPECT_FALSE(adapter->HasLimitingPoints());
    EXPECT_EQ(6.0, adapter->Offset());
    // With a direction, taken; a later null location point leaves none.
    double along[2] = {0.0, 1.0};
    EXPECT_EQ(S_OK, adapter->SetLocationData(&other, KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(4), along,
                                             &limits, 9.0));
    EXPECT_TRUE(adapter->HasLimitingPoints());
    EXPECT_EQ(9.0, adapter->Offset());
    EXPECT_EQ(S_OK, adapter->SetLocationData(nullptr, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3),
                                             nullptr, nullptr, 4.0));
    EXPECT_EQ(nullptr, adapter->LocationPoint());
    EXPECT_FALSE(adapter->HasLimitingPoints());
}

TEST_F(RecomputeAdapter, OnceMoveDataAreSetTheLocationDataNoLongerGiveTheOffset) {
    auto adapter = TwoPoints();
    Locate(*adapter, {1, 2}, 3, 6.0);
    EXPECT_EQ(6.0, adapter->Offset());
    adapter->SetMoveData(AnnPositioningMode(1), KyrDimPositioningDomain(1), 3.0);
    Locate(*adapter, {1, 2}, 3, 11.0);
    EXPECT_EQ(3.0, adapter->Offset());
}

// A distance of two points 50 apart through the point (35, 20): the hooks in their order, the value, the points,
// the parents indicated on the dimension line moved through the point and released.
TEST_F(RecomputeAdapter, ComputeAsksItsHooksInOrderAndCopiesTheResultOut) {
    auto adapter = TwoPoints();
    Locate(*adapter, {35, 20});
    KyrAnnDescription description(0);
    // Old points: a dimension line from (10, 5) to (60, 5).
    KyrMathPoint2D old[7] = {{10, 5}, {60, 5}, {35, 5}, {10, 0}, {60, 0}, {35, 0}, {35, 0}};
    description.SetOldPoints(old);
    ASSERT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_EQ((std::vector<std::string>{"GetSupportPlane", "GetAnnParents", "ComputeMoveData", "AdjustDescription",
                                        "SetAssociativityPos 0 expert"}),
              adapter->calls);
    EXPECT_NEAR(50.0, description.GetValue(), 1e-9);
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(0.0, description.GetPoint(4).DistanceTo({10, 0}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(5).DistanceTo({60, 0}), 1e-9);
    EXPECT_NEAR(20.0, description.GetPoint(1).GetY(), 1e-9);
    EXPECT_NEAR(20.0, description.GetPoint(2).GetY(), 1e-9);
    EXPECT_NEAR(50.0, adapter->ComputedValue(), 1e-9);
    ASSERT_NE(nullptr, adapter->ComputedPoints());
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(description.GetPoint(k), adapter->ComputedPoints()[k - 1]) << k;
    EXPECT_EQ(0, adapter->Type());
    // The old dimension line moved through (35, 20): its ends indicate the parents.
    ASSERT_EQ(2u, CountedParent::Indicated().size());
    ASSERT_TRUE(CountedParent::Indicated()[0] && CountedParent::Indicated()[1]);
    EXPECT_NEAR(0.0, CountedParent::Indicated()[0]->DistanceTo({10, 20}), 1e-9);
    EXPECT_NEAR(0.0, CountedParent::Indicated()[1]->DistanceTo({60, 20}), 1e-9);
}

TEST_F(RecomputeAdapter, OneParentIsNotIndicated) {
    auto circle = KyrAdopt(new KyrDMCircle2D({0, 0}, 20, 0, 2 * KyrPI));
    auto adapter = Make({U(circle.get())});
    Locate(*adapter, {30, 30});
    KyrAnnDescription description(5);
    ASSERT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_NEAR(20.0, description.GetValue(), 1e-9);
    ASSERT_EQ(1u, CountedParent::Indicated().size());
    EXPECT_FALSE(CountedParent::Indicated()[0]);
}

// Every failure leaves the caller's description and the stored offset as they were, and releases the parents.
TEST_F(RecomputeAdapter, AFailureLeavesTheDescriptionUntouched) {
    enum class Parents { None, TwoPoints, Line };  // none, the two points, a segment along them
    struct Case {
        const char* what;
        const char* failing;
        bool located;
        int measuringMode, representationMode;
        int origin;
        Parents parents;
        HRESULT status;
        std::vector<std::string> calls;
        bool reported;
        double offset = 6.5;  // the stored offset and domain after the failure
        int domain = 2;
        int type = 0;  // the dimension type asked
    } cases[] = {
        {"no plane", "GetSupportPlane", true, 3, 3, 10, Parents::TwoPoints, E_FAIL, {"GetSupportPlane"}, false},
        {"no parents",
         "GetAnnParents",
         true,
         3,
         3,
         10,
         Parents::TwoPoints,
         E_FAIL,
         {"GetSupportPlane", "GetAnnParents"},
         false},
        {"no location point",
         "",
         false,
         3,
         3,
         10,
         Parents::TwoPoints,
         E_UNEXPECTED,
         {"GetSupportPlane", "GetAnnParents", "ComputeMoveData"},
         true,
         5.0},
        {"no expert",
         "",
         true,
         3,
         3,
         10,
         Parents::None,
         E_UNEXPECTED,
         {"GetSupportPlane", "GetAnnParents", "ComputeMoveData"},
         true},
        {"the line direction refused",
         "",
         true,
         1,
         2,
         10,
         Parents::TwoPoints,
         E_FAIL,
         {"GetSupportPlane", "GetAnnParents", "ComputeMoveData"},
         true},
        // The expert is made for a radius of one parent, but a straight line has no radius: its run answers 0.
        {"the run fails",
         "",
         true,
         3,
         3,
         10,
         Parents::Line,
         E_FAIL,
         {"GetSupportPlane", "GetAnnParents", "ComputeMoveData"},
         false,
         6.5,
         2,
         5},
        // Raised after the run: the positioning data the expert settled on are kept (the line 20 from the points).
        {"a host error",
         "raise",
         true,
         3,
         3,
         10,
         Parents::TwoPoints,
         E_FAIL,
         {"GetSupportPlane", "GetAnnParents", "ComputeMoveData", "AdjustDescription"},
         false,
         20.0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = KyrAdopt(new KyrDMLine2D({10, 0}, {60, 0}));
        auto adapter = c.parents == Parents::TwoPoints ? TwoPoints()
                       : c.parents == Parents::Line    ? Make({U(line.get())})
                                                       : Make({});
        adapter->failing = {c.failing};
        if (c.located) {
            KyrMathPoint2D at(35, 20);
            adapter->SetLocationData(&at, KyrDrwDimMeasuringMode(c.measuringMode),
                                     KyrDrwDimRepresentationMode(c.representationMode), nullptr, nullptr, 6.5);
        }
        ClearChecks();
        KyrAnnDescription description(c.type);
        description.SetValue(7.0);
        const KyrMathPoint2D mark[7] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
        description.SetPoints(mark);
        EXPECT_EQ(c.status, adapter->Compute(description, KyrDrwDimBuildOrigin(c.origin)));
        EXPECT_EQ(c.calls, adapter->calls);
        EXPECT_EQ(7.0, description.GetValue());
        EXPECT_EQ(c.type, description.GetMode());
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(mark[k - 1], description.GetPoint(k)) << k;
        EXPECT_NEAR(c.offset, adapter->Offset(), 1e-9);
        EXPECT_EQ(c.domain, adapter->Domain());
        EXPECT_EQ(nullptr, adapter->ComputedPoints());
        EXPECT_EQ(0, CountedParent::Live());
        EXPECT_EQ(c.reported, !Checks().empty());
    }
}

// Build origin 15 positions by the location point whatever positioning mode is stored: without one it is refused,
// while the same adapter computes by its offset in build origin 10.
TEST_F(RecomputeAdapter, BuildOriginFifteenNeedsTheLocationPoint) {
    auto adapter = TwoPoints();
    adapter->coded = true;
    adapter->SetLocationData(nullptr, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr, nullptr, 5.0);
    adapter->SetMoveData(AnnPositioningMode(1), KyrDimPositioningDomain(1), 12.0);
    ClearChecks();
    KyrAnnDescription description(0);
    EXPECT_EQ(E_UNEXPECTED, adapter->Compute(description, KyrDrwDimBuildOrigin(15)));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource}}), Checks());
    EXPECT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_NEAR(50.0, description.GetValue(), 1e-9);
    // The dimension line 12 from the points.
    EXPECT_NEAR(12.0, std::fabs(description.GetPoint(1).GetY()), 1e-9);
}

// Two perpendicular lines: a right angle, kept in radians as the computed value; a frozen angle is computed in
// sector 0 whatever sector was asked.
TEST_F(RecomputeAdapter, AFrozenAngleIsComputedInSectorZero) {
    auto h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), v = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        auto adapter = Make({U(h.get()), U(v.get())});
        adapter->frozen = frozen;
        adapter->SetAngularSector(KyrDrwDimAngleSector(2));
        Locate(*adapter, {-4, -3});
        KyrAnnDescription description(4);
        ASSERT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
        EXPECT_EQ(1, std::count(adapter->calls.begin(), adapter->calls.end(), "IsAFrozenDim"));
        KyrDrwDimAngleSector sector{};
        adapter->GetComputedSector(sector);
        EXPECT_EQ(frozen ? 0 : 2, int(sector));
        EXPECT_NEAR(description.GetValue() * KyrDegreeToRadian, adapter->ComputedValue(), 1e-12);
    }
    // Sector 0 lies between the two lines as drawn: a right angle.
    auto adapter = Make({U(h.get()), U(v.get())});
    adapter->frozen = true;
    Locate(*adapter, {3, 4});
    KyrAnnDescription description(4);
    ASSERT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_NEAR(KyrPI / 2.0, description.GetValue(), 1e-9);
}

// The half-dimension mode, the representation and the single-symbol flag come through; a half dimension's line
// kind becomes 2, another's is kept.
TEST_F(RecomputeAdapter, FourSettingsOfTheDescriptionAreCarriedThrough) {
    for (int half : {0, 2}) {
        SCOPED_TRACE(half);
        auto adapter = TwoPoints();
        Locate(*adapter, {35, 20});
        KyrAnnDescription description(0);
        description.SetHalfDimMode(half);
        description.SetDimLineKind(3);
        description.SetRepresentation(4);
        description.SetOneSymbol(1);
        ASSERT_EQ(S_OK, adapter->Compute(description, KyrDrwDimBuildOrigin(10)));
        EXPECT_EQ(half, description.GetHalfDimMode());
        EXPECT_EQ(half == 2 ? 2 : 3, description.GetDimLineKind());
        EXPECT_EQ(4, description.GetRepresentation());
        EXPECT_EQ(1, description.GetOneSymbol());
    }
}
}  // namespace
