// The status colour of a dimension: its analysis codes named as statuses, the clipped status last, and the colour
// of the first status of the drawing's dimension status colours among them.
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "DimensionObjectFixture.h"
#include "DimensionStatusColor.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrIDrwDimClipping.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecContainer.h"
#include "KyrSysSettingRepository.h"

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
const Rgb kBlack{0, 0, 0};
}  // namespace

// A dimension made in the container, a plain one rather than a drawing's.
KyrISpecObject_var DimensionIn(const KyrBaseUnknown_var& container) {
    KyrOsmSUHandler handler("DrwDimension", "VelmoraTest", "DraftCatalog.feat");
    KyrISpecObject_var feature;
    if (FAILED(handler.Instanciate(feature, container, nullptr))) return nullptr;
    return feature;
}

class DimensionStatusProperties : public DimensionObjectFixture {
protected:
    // The colour the dimension answers, with its status.
    std::pair<HRESULT, Rgb> Color(KyrBaseUnknown* feature) {
        KyrIAnnStatusProperties_var status(feature);
        EXPECT_TRUE(status);
        Rgb c{9, 9, 9};
        HRESULT hr = status ? status->GetStatusColor(c.r, c.g, c.b) : E_NOINTERFACE;
        return {hr, c};
    }
    std::pair<HRESULT, Rgb> Color() { return Color(dimension.feature.get()); }
    void Clip() {
        const double point[2] = {5.0, 0.0};
        ASSERT_EQ(S_OK, asDimension->SetClipping(point, 1));
    }
};

// One colour per status, each on, entered in the repository's own order; each dimension asks for the names of
// its codes: the colour tells which name was asked, the repository's order which wins.
TEST_F(DimensionStatusProperties, EachCodeNamesItsStatusAndCodesWithoutANameAddNothing) {
    struct Status {
        int code;
        const char* name;
        Rgb color;
    };
    const Status statuses[] = {
        {1, "DimNotUpToDate", {1, 0, 0}}, {0, "DimNonAssociative", {2, 0, 0}},   {2, "DimFake", {3, 0, 0}},
        {5, "DimTrue", {4, 0, 0}},        {3, "DimDriving", {5, 0, 0}},          {9, "KyrDrwIsolatedDim", {6, 0, 0}},
        {7, "Dim3DCst", {7, 0, 0}},       {10, "DrwDimOnNonVisGeom", {8, 0, 0}}, {11, "DrwTechFeatDim", {9, 0, 0}}};
    for (const Status& s : statuses) DimensionStatusColor::SetColor(s.name, s.color.r, s.color.g, s.color.b);
    for (const Status& s : statuses) {
        SCOPED_TRACE(s.name);
        DimensionStatusColor::StoreCodes(dimension.feature.get(), {s.code});
        EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, s.color}), Color());
    }
    // Codes 1 and 9: "DimNotUpToDate" comes first in the repository and wins; 9 with codes that name nothing.
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {9, 1});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {1, 0, 0}}), Color());
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {4, 6, 9, 8, 12});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {6, 0, 0}}), Color());
    for (const std::vector<int>& unnamed : std::vector<std::vector<int>>{{4, 6, 8, 12}, {}, {-1, 13, 100}}) {
        DimensionStatusColor::StoreCodes(dimension.feature.get(), unnamed);
        EXPECT_EQ((std::pair<HRESULT, Rgb>{S_FALSE, kBlack}), Color());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionStatusProperties, AClippedDimensionAsksForTheClippedStatusLast) {
    DimensionStatusColor::SetColor("DimFake", 3, 0, 0);
    DimensionStatusColor::SetColor("KyrDrwClippedDim", 10, 20, 30);
    Clip();
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {10, 20, 30}}), Color());
    // With a status before it in the repository, that one wins.
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {2});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {3, 0, 0}}), Color());
    // Unclipped, the clipped status is not asked.
    ASSERT_EQ(S_OK, asDimension->RemoveClipping());
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_FALSE, kBlack}), Color());
}

TEST_F(DimensionStatusProperties, WithoutStatusColoursTheAnswerIsBlackAndSuccess) {
    // Outside design mode the repository is empty: no status matches.
    KyrSysSettingRepository::GetRepository("DraftingOptions")->WriteSetting("DimDesignMode", 0);
    DimensionStatusColor::StoreCodes(dimension.feature.get(), {2});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_FALSE, kBlack}), Color());
    // A dimension in a container that keeps no status colours.
    auto plain = KyrAdopt<KyrBaseUnknown>(new KyrSpecContainer("KyrPlainCont", "Plain"));
    KyrISpecObject_var alone = DimensionIn(plain);
    ASSERT_TRUE(alone);
    DimensionStatusColor::StoreCodes(alone.get(), {2});
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, kBlack}), Color(alone.get()));
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(DimensionStatusProperties, TheNotificationReachesTheDimensionsDisplay) {
    KyrIAnnStatusProperties_var status(dimension.feature.get());
    ASSERT_TRUE(status);
    EXPECT_EQ(S_OK, status->NotifyStatusColorChanged());
    const auto& notified = KyrDibVisuEventsToolbox::Notified();
    ASSERT_EQ(1u, notified.size());
    EXPECT_EQ(dimension.feature.get(), notified[0].first);
    EXPECT_EQ("KyrAnnColorStatusChanged", notified[0].second);
}
