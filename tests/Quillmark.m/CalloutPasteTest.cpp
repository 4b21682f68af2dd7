// The paste of a callout: refused in a view that does not take callouts before anything is placed; otherwise
// placed, activated, announced, then marked out of date and updated; it hands over no pointed elements.
#include "KyrAnnCalloutBuildToolbox.h"
#include "KyrSpecObject.h"
#include "PasteFixture.h"

namespace {
class CalloutPaste : public PasteTest {
protected:
    CalloutPaste() { callout = drawing.MakeFeature("AnnCallout", "callout", false); }
    KyrISpecObject_var callout;
};
}  // namespace

TEST_F(CalloutPaste, AViewRefusingCalloutsRefusesThePasteBeforeAnythingIsPlaced) {
    ViewOf(otherView.get())->SetViewType(5);
    KyrAnnCalloutBuildToolbox::RefuseViewType(5);
    EXPECT_EQ("KyrAnnBaseError: Unpastable Dimension", Paste(callout, AsFeature(otherView.get())));
    EXPECT_FALSE(FatherOf(callout));
    EXPECT_TRUE(Dispatched(callout.get()).empty());
}

TEST_F(CalloutPaste, AnAcceptedCalloutIsPlacedAnnouncedAndUpdated) {
    KyrAnnCalloutBuildToolbox::RefuseViewType(5);  // refused elsewhere; the target view is of type 0
    EXPECT_EQ("", Paste(callout, AsFeature(otherView.get())));
    EXPECT_EQ(1, otherView->IsComponent(callout.get()));
    EXPECT_EQ((std::vector<std::string>{"Activate", "Create"}), Dispatched(callout.get()));
    EXPECT_EQ(1, KyrSpecObject::FromComponent(callout.get())->UpdateCount());
    KyrListValKyrBaseUnknown_var first, second;
    EXPECT_EQ(E_NOTIMPL, KyrIDrwElement_var(callout.get())->GetPointedElements(first, second));
}

TEST_F(CalloutPaste, ACoordinateDimensionPastesAsADraftingAnnotation) {
    KyrDrwAnnotationStandIn::Attach("DftCoordDimension", KyrStandInAnnotation);
    KyrISpecObject_var coordinate = drawing.MakeFeature("DftCoordDimension", "coordinate", false);
    EXPECT_EQ("", Paste(coordinate, AsFeature(otherView.get())));
    EXPECT_EQ(1, otherView->IsComponent(coordinate.get()));
    EXPECT_EQ((std::vector<std::string>{"Activate", "Create"}), Dispatched(coordinate.get()));
    EXPECT_EQ(1, KyrSpecObject::FromComponent(coordinate.get())->BuildCount());
}
