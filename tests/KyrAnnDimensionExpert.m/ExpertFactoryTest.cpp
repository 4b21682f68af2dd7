// The expert factory: one table of dimension type by selection count, the class it names and whether a refused
// request is reported.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpert.h"
#include "KyrAnnExpertFactory.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpertFactory";
const char* const kTorusSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDimTorus";

// How the table answers a count for a type.
enum Accepts { None, Two, OneOrThree, FromOne };

struct Expected {
    const char* expertClass;
    Accepts accepts;
    bool typePassed;
};

// The experts by type; every type not listed has none.
const std::map<int, Expected> kExperts = {
    {0, {"KyrAnnExpDistance", Two, false}},
    {1, {"KyrAnnExpDistanceOffset", FromOne, false}},
    {2, {"KyrAnnExpDistance", OneOrThree, false}},
    {3, {"KyrAnnExpCurvilinear", FromOne, true}},
    {4, {"KyrAnnExpAngle", FromOne, false}},
    {5, {"KyrAnnExpRadius", FromOne, false}},
    {6, {"KyrAnnExpDimTangent", FromOne, true}},
    {7, {"KyrAnnExpDimCylinderRadius", FromOne, false}},
    {8, {"KyrAnnExpDimCircleOnEdge", FromOne, true}},
    {9, {"KyrAnnExpDiameter", FromOne, false}},
    {10, {"KyrAnnExpDimTangent", FromOne, true}},
    {11, {"KyrAnnExpDimCylinderDiameter", FromOne, false}},
    {12, {"KyrAnnExpDimCircleOnEdge", FromOne, true}},
    {14, {"KyrAnnExpChamfer", FromOne, false}},
    {22, {"KyrAnnExpCurvilinear", FromOne, true}},
    {23, {"KyrAnnExpFillet", FromOne, false}},
    {24, {"KyrAnnExpDimTorus", FromOne, true}},
    {25, {"KyrAnnExpDimTorus", FromOne, true}},
    {26, {"KyrAnnExpDistMinMax", FromOne, true}},
};

bool Takes(Accepts accepts, int count) {
    switch (accepts) {
        case Two:
            return count == 2;
        case OneOrThree:
            return count == 1 || count == 3;
        case FromOne:
            return count >= 1;
        case None:
            return false;
    }
    return false;
}

class ExpertFactoryTest : public VelmoraTest {
protected:
    ExpertFactoryTest() {
        for (auto& selection : selections) selection.SetViewPlane(KyrMathPlane());
        for (int i = 0; i < 4; ++i) annotables[i] = &selections[i];
    }
    KyrAnn3D2DSelection selections[4];
    KyrAnnAnnotable* annotables[4];
};

TEST_F(ExpertFactoryTest, TableNamesTheExpertAndTheCountsOfEveryType) {
    for (int type = -1; type <= 27; ++type) {
        const auto found = kExperts.find(type);
        const KyrAnnExpertFactoryRow* row = KyrAnnExpertFactoryRowOf(type);
        if (found == kExperts.end()) {
            EXPECT_EQ(nullptr, row) << "type " << type;
            continue;
        }
        ASSERT_NE(nullptr, row) << "type " << type;
        EXPECT_STREQ(found->second.expertClass, row->expertClass) << "type " << type;
        EXPECT_EQ(found->second.typePassed, row->typePassed) << "type " << type;
        for (int count = -1; count <= 4; ++count)
            EXPECT_EQ(Takes(found->second.accepts, count), KyrAnnExpertAcceptsCount(*row, count))
                << "type " << type << ", count " << count;
    }
}

// Both overloads: a count below 1 gives null silently; an unlisted type or a refused count gives null with an
// "ON POINTER " report; a sound request gives the expert of the count, or null without a report while the
// library does not hold that expert's class.
TEST_F(ExpertFactoryTest, CreateRefusesUnlistedTypesAndCountsWithAReport) {
    const KyrAnnConfiguration configuration = KyrAnnConfiguration::Default;
    const std::vector<CheckReport> refused = {{"ON POINTER ", "", kSource}};
    for (int type = -1; type <= 27; ++type) {
        const auto found = kExperts.find(type);
        const Accepts accepts = found == kExperts.end() ? None : found->second.accepts;
        for (int count = 0; count <= 4; ++count) {
            const bool reported = count >= 1 && !Takes(accepts, count);
            const KyrAnnExpertFactoryRow* row = KyrAnnExpertFactoryRowOf(type);
            const bool made = !reported && count >= 1 && row && row->byOffset;
            // The minimum distance's constructor reports a count other than two, and a missing second selection.
            std::vector<CheckReport> constructed;
            if (made && type == 26 && count != 2) {
                const char* const minMax = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDistMinMax";
                constructed.push_back({"BOOL IS FALSE", "", minMax});
                if (count == 1) constructed.push_back({"ON POINTER ", "", minMax});
            }
            // The torus expert takes its type from one selection only, and reports any other count.
            if (made && (type == 24 || type == 25) && count != 1)
                constructed.push_back({"BOOL IS FALSE", "", kTorusSource});
            ClearChecks();
            std::unique_ptr<KyrAnnExpert> byOffset(KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count,
                                                                        annotables, 7.0, KyrDimPositioningDomain(1),
                                                                        AnnPositioningMode(0), configuration));
            EXPECT_EQ(made, byOffset != nullptr) << "type " << type << ", count " << count;
            if (byOffset) {
                EXPECT_EQ(count, byOffset->GetNbSelection()) << "type " << type;
            }
            EXPECT_EQ(reported ? refused : constructed, Checks()) << "type " << type << ", count " << count;
            ClearChecks();
            std::unique_ptr<KyrAnnExpert> byPoint(KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count,
                                                                       annotables, KyrMathPoint2D(1.0, 2.0),
                                                                       AnnPositioningMode(0), configuration));
            EXPECT_EQ(made, byPoint != nullptr) << "type " << type << ", count " << count;
            if (byPoint) {
                EXPECT_EQ(count, byPoint->GetNbSelection()) << "type " << type;
            }
            EXPECT_EQ(reported ? refused : constructed, Checks()) << "type " << type << ", count " << count;
        }
    }
}
}  // namespace
