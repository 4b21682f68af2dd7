// The status colour and graphic properties of annotation breaks.
#include "KyrIAnnStatusColorRepositories.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrIVisProperties.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecDocument.h"
#include "KyrSysSettingRepository.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Expected as the last field of a check report. The reports are compared as whole CheckReport
// values, so this path has to match the reported text character for character.
const char* const kSource = "Velmora\\KyrAnnBroken.m\\src\\KyrEDrwAnnBrokenStatusProperties";

KyrSysSettingRepository* Options() {
    return KyrSysSettingRepository::GetRepository("DraftingOptions");
}
}  // namespace

// Read goes through the status member instead of the feature, so a test can assign another
// object's properties to status and reuse Read on them.
class BrokenStatus : public VelmoraTest {
protected:
    void SetUp() override {
        feature = drawing.Instanciate("DrwAnnBroken", "Break.1");
        status = KyrIAnnStatusProperties_var(feature.get());
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // status without checking it again.
        ASSERT_TRUE(status);
    }
    struct Colour {
        HRESULT hr;
        int r, g, b;
        bool operator==(const Colour& o) const { return hr == o.hr && r == o.r && g == o.g && b == o.b; }
    };
    Colour Read() {
        // The outputs start at 9 so that an expected 0, 0, 0 shows the call wrote them; a call
        // that left its arguments alone would give 9, 9, 9.
        Colour c{0, 9, 9, 9};
        c.hr = status->GetStatusColor(c.r, c.g, c.b);
        return c;
    }
    TestDrawing drawing;
    KyrISpecObject_var feature;
    KyrIAnnStatusProperties_var status;
};

TEST_F(BrokenStatus, ABreakTakesTheColourOfDimBrokenOrNone) {
    struct Case {
        int designMode, on;
        Colour colour;
    };
    const int rgb[3] = {12, 34, 56};
    // Both settings have to be 1. The colour is written in every round, so S_FALSE comes from a
    // switch being off and not from a missing colour.
    for (const Case& c :
         {Case{1, 1, {S_OK, 12, 34, 56}}, Case{1, 0, {S_FALSE, 0, 0, 0}}, Case{0, 1, {S_FALSE, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.designMode) + " " + std::to_string(c.on));
        Options()->WriteSetting("DimDesignMode", c.designMode);
        Options()->WriteSetting("DimBroken", c.on);
        Options()->WriteSetting("DimBrokenColor", rgb, 3);
        Colour read = Read();
        EXPECT_TRUE(c.colour == read) << read.hr << " " << read.r << " " << read.g << " " << read.b;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenStatus, ABreakOutsideADrawingHasNoColour) {
    KyrSmartPtr<KyrSpecDocument> other = KyrSpecDocument::New("Other", "KyrPart");
    KyrOsmSUHandler handler("DrwAnnBroken", "VelmoraTest", "DraftCatalog.feat");
    KyrISpecObject_var loose;
    // The container belongs to a KyrPart document, so this break has no drawing above it, unlike
    // the one SetUp made.
    ASSERT_EQ(S_OK, handler.Instanciate(loose, other->CreateContainer("PrtCont", "Part"), "Loose"));
    status = KyrIAnnStatusProperties_var(loose.get());
    EXPECT_TRUE((Colour{S_FALSE, 0, 0, 0}) == Read());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(BrokenStatus, AColourChangeReachesTheBreaksDisplay) {
    Options()->WriteSetting("DimDesignMode", 1);
    Read();  // the container listens from its first request on
    const int rgb[3] = {1, 2, 3};
    Options()->WriteSetting("DimBrokenColor", rgb, 3);
    const auto& notified = KyrDibVisuEventsToolbox::Notified();
    // Writing the three components is one change: one notification for the break, not one per
    // component.
    ASSERT_EQ(1u, notified.size());
    EXPECT_EQ(feature->GetImpl(), notified[0].first);
    EXPECT_EQ("KyrAnnColorStatusChanged", notified[0].second);
}

TEST_F(BrokenStatus, OnlyTheGeometryType0IsDefined) {
    KyrIVisProperties_var properties(feature.get());
    ASSERT_TRUE(properties);
    for (int type : {0, 1, -1, 7}) {
        // The call gets a copy, so the expected value and the failure message still use this
        // round's type whatever happens to the argument.
        int asked = type;
        EXPECT_EQ(type == 0 ? S_OK : E_FAIL, properties->IsGeomTypeDefined(asked)) << type;
    }
}
