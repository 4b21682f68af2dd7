// The check after a paste: a pasted dimension is checked against its drawing's standard, isolated when its
// references cannot give it a full build, built in the mode the check decides and connected to its
// visualisation, or deleted when its descriptions do not fit; axis lines, centre lines, area fills and pictures
// pass as they are and any other element is refused.
#include <vector>

#include "BuildRecordingFixture.h"
#include "CCPTestDoubles.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDoVisuConnections.h"
#include "KyrDrwAnnDynServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAreaFill.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwPicture.h"
#include "KyrIIsolate.h"
#include "KyrSpecObject.h"
#include "TestElements.h"

namespace {
// Runs the check that follows a paste on a prepared dimension and watches its traces: the
// isolations asked for, the builds recorded, whether the feature was removed, and the
// visualisation connections made. The isolation double is attached before the base fixture makes
// its dimension, and the availability is set before each paste whose outcome depends on it. Builds
// caused by the preparation are taken out first, so what is read afterwards belongs to the paste.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnDynServices";

// The dimension's isolation, recorded in place of the library's own.
class RecordedIsolation : public KyrIIsolate {
public:
    // Nothing is isolated; the mode is kept and success answered, so the check goes on as after a
    // real isolation.
    HRESULT Isolate(int mode) override {
        modes.push_back(mode);
        return S_OK;
    }
    std::vector<int> modes;
};

bool IsRemoved(const KyrISpecObject_var& feature) {
    // A feature with no KyrSpecObject behind it counts as not removed, so a false answer alone
    // does not prove that the feature exists.
    const KyrSpecObject* held = KyrSpecObject::FromComponent(feature.get());
    return held && held->IsRemoved();
}
}  // namespace

class PasteCheck : public BuildRecordingFixture {
protected:
    void SetUp() override {
        // This has to precede the base SetUp, which makes the first dimension. The extra
        // parentheses keep the comma between the template arguments from splitting the macro's
        // arguments.
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIIsolate, RecordedIsolation>("DrwDimension", true)));
        ASSERT_NO_FATAL_FAILURE(BuildRecordingFixture::SetUp());
        // A creation from the expert: the reference holder alone decides the availability.
        model->SetCreationType(1);
    }
    std::vector<int> Isolations() {
        // Looks up the double of the current feature, so after NewDimension the list is that of
        // the new dimension.
        return ccp::Double<KyrIIsolate, RecordedIsolation>(dimension.feature.get())->modes;
    }
    // Makes the dimension's availability 0 (no reference holder) or 5 (a representation holds it).
    void SetAvailability(int availability) {
        // Every value other than 0 gives the representation holder. This decides the availability
        // alone only while the creation type is 1.
        if (availability == 0)
            SetHolder(nullptr);
        else
            SetHolder(MarkedElement<KyrIDrwDimRepresentation>(IID_KyrIDrwDimRepresentation).get());
    }
    HRESULT Paste(KyrBaseUnknown* parent) {
        return KyrDrwAnnDynServices_AfterCCPCheck(KyrBaseUnknown_var(dimension.feature.get()), parent);
    }
};

// The decision table: the impossible-update state first, then the availability.
TEST_F(PasteCheck, ThePastedDimensionIsIsolatedAndReducedOrBuiltAfterItsReferences) {
    struct Row {
        const char* name;
        bool impossible;
        int availability;
        std::vector<int> isolations;
        int mode;
    };
    // With the impossible-update state set, both availabilities give mode 22 and no isolation.
    // Without it, availability 0 gives one Isolate(0) and then mode 22, while availability 5 gives
    // mode 17 and no isolation.
    const Row rows[] = {{"impossible update, references missing", true, 0, {}, 22},
                        {"impossible update, references there", true, 5, {}, 22},
                        {"references missing", false, 0, {0}, 22},
                        {"references there", false, 5, {}, 17}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh dimension for each row keeps isolations of an earlier row out of the comparison.
        // SetUp gave the creation type to the first dimension only, so it is set again here.
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        model->SetCreationType(1);
        SetAvailability(row.availability);
        if (row.impossible)
            KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.feature.get(), 0, 1);
        else
            KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(dimension.feature.get());
        // Drops the builds recorded while the row was prepared; the comparison below expects
        // exactly one.
        TakeBuilds();
        auto parent = drawing.view;
        EXPECT_EQ(S_OK, Paste(parent.get()));
        EXPECT_EQ(row.isolations, Isolations());
        EXPECT_EQ(std::vector<int>{row.mode}, TakeBuilds());
        EXPECT_FALSE(IsRemoved(dimension.feature));
        // Calling back() on an empty vector is undefined, hence the fatal assertion. Earlier rows
        // may have left pairs in the list, so the last one is compared, parent first.
        ASSERT_FALSE(KyrDibVisuEventsToolbox::Connected().empty());
        EXPECT_EQ(std::make_pair(parent->GetImpl(), dimension.feature->GetImpl()),
                  KyrDibVisuEventsToolbox::Connected().back());
    }
    EXPECT_TRUE(KyrDoneVisuConnections().empty());
}

TEST_F(PasteCheck, WithoutAParentTheDimensionMakesItsOwnVisualisationConnections) {
    SetAvailability(0);
    EXPECT_EQ(S_OK, Paste(nullptr));
    // The reverse of the case with a parent: the dimension appears in this list and the list of
    // parent connections stays empty.
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension.feature->GetImpl()}, KyrDoneVisuConnections());
    EXPECT_TRUE(KyrDibVisuEventsToolbox::Connected().empty());
}

TEST_F(PasteCheck, ADimensionWhoseToleranceDescriptionIsBeyondTheStandardIsDeletedAndAnswersSuccess) {
    KyrIAnnotationStandard_var standard(drawing.LegacyContainer().get());
    ASSERT_TRUE(standard);
    const int tolerances = standard->GetDescriptionCount("TOLERANCE");
    dimension.valueEarly->SelectBlock("DimTolMain");
    // One more than the standard's count: with 4 descriptions, 5 is written.
    ASSERT_TRUE(SUCCEEDED(dimension.valueEarly->SetOctet(tolerances + 1, DimToleranceBlock.NoDescr().SlotIndex)));
    SetAvailability(0);
    TakeBuilds();
    EXPECT_EQ(S_OK, Paste(drawing.view.get()));
    // The status is S_OK here as for a kept dimension, so a caller learns of the deletion only
    // from the feature itself.
    EXPECT_TRUE(IsRemoved(dimension.feature));
    // Availability 0 would otherwise lead to a build in mode 22, so an empty list shows that the
    // deletion ends the check early.
    EXPECT_TRUE(TakeBuilds().empty());
    EXPECT_TRUE(Isolations().empty());
    EXPECT_TRUE(KyrDibVisuEventsToolbox::Connected().empty());
    EXPECT_TRUE(KyrDoneVisuConnections().empty());
}

TEST_F(PasteCheck, WithoutIsolationTheDimensionIsBuiltAfterItsReferencesWithoutAnyCheck) {
    // The library's isolation replaced by nothing: the dimension answers no KyrIIsolate.
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIIsolate, [] { return static_cast<KyrBaseUnknown*>(new RecordedIsolation); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    // The dimension from SetUp was made while the recording double was attached, so a new one is
    // made after the replacement.
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    // Precondition of the test: the second function above answers null to the interface query,
    // which leaves this handle empty.
    ASSERT_FALSE(KyrIIsolate_var(dimension.feature.get()));
    KyrIAnnotationStandard_var standard(drawing.LegacyContainer().get());
    dimension.valueEarly->SelectBlock("DimTolMain");
    // The same excess number that gets a dimension deleted in the test above. Here the build in
    // mode 17 still happens and the feature stays, which shows that the description check was
    // passed over.
    dimension.valueEarly->SetOctet(standard->GetDescriptionCount("TOLERANCE") + 1,
                                   DimToleranceBlock.NoDescr().SlotIndex);
    TakeBuilds();
    EXPECT_EQ(S_OK, Paste(drawing.view.get()));
    EXPECT_EQ(std::vector<int>{17}, TakeBuilds());
    EXPECT_FALSE(IsRemoved(dimension.feature));
}

TEST_F(PasteCheck, OtherElementsPassAsTheyAreOrAreRefused) {
    struct Row {
        const char* name;
        KyrBaseUnknown_var element;
        HRESULT answer;
    };
    const Row rows[] = {{"axis line", MarkedElement<KyrIDrwAxisLine>(IID_KyrIDrwAxisLine), S_OK},
                        {"centre line", MarkedElement<KyrIDrwCenterLine>(IID_KyrIDrwCenterLine), S_OK},
                        {"area fill", MarkedElement<KyrIDrwAreaFill>(IID_KyrIDrwAreaFill), S_OK},
                        {"picture", MarkedElement<KyrIDrwPicture>(IID_KyrIDrwPicture), S_OK},
                        {"text", drawing.Instanciate("DfDrwText", "Text.1"), E_INVALIDARG}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A null element is answered with E_INVALIDARG too, so without this the text row could
        // pass for the wrong reason.
        ASSERT_TRUE(row.element);
        EXPECT_EQ(row.answer, KyrDrwAnnDynServices_AfterCCPCheck(row.element, drawing.view.get()));
    }
    // A parent view was given for each row, yet neither kind of connection is made for elements
    // that are not dimensions.
    EXPECT_TRUE(KyrDibVisuEventsToolbox::Connected().empty());
    EXPECT_TRUE(KyrDoneVisuConnections().empty());
    EXPECT_TRUE(Checks().empty());
    // Same status as for the text, but a null element also leaves a report; the line above made
    // sure that the text left none.
    EXPECT_EQ(E_INVALIDARG, KyrDrwAnnDynServices_AfterCCPCheck(KyrBaseUnknown_var(), drawing.view.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
