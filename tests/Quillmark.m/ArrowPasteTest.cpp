// The paste of an arrow: added to the target view and its creation announced, without activation; it points at
// what the elements at its first and then its second end point at.
#include "KyrDrwArrowStandIn.h"
#include "PasteFixture.h"

namespace {
class ArrowPaste : public PasteTest {
protected:
    ArrowPaste() {
        KyrDrwArrowStandIn::Attach();
        arrow = drawing.MakeFeature("DrwArrow", "arrow", false);
    }
    std::vector<KyrBaseUnknown*> Pointed(HRESULT expected) {
        KyrListValKyrBaseUnknown_var first, second;
        EXPECT_EQ(expected, KyrIDrwElement_var(arrow.get())->GetPointedElements(first, second));
        std::vector<KyrBaseUnknown*> impls;
        for (int i = 1; i <= first.Size(); ++i) impls.push_back(first[i]->GetImpl());
        return impls;
    }
    KyrISpecObject_var arrow;
};
}  // namespace

TEST_F(ArrowPaste, AnArrowIsAddedToTheTargetViewAndAnnouncedWithoutActivation) {
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(arrow.get())->AdjustForPaste(target);
    EXPECT_EQ(1, otherView->IsComponent(arrow.get()));
    EXPECT_EQ(std::vector<std::string>{"Create"}, Dispatched(arrow.get()));
}

TEST_F(ArrowPaste, AViewRefusingTheArrowLeavesItUnannounced) {
    ViewOf(otherView.get())->SetAddFails(true);
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(arrow.get())->AdjustForPaste(target);
    EXPECT_FALSE(FatherOf(arrow));
    EXPECT_TRUE(Dispatched(arrow.get()).empty());
}

TEST_F(ArrowPaste, ItPointsAtWhatItsEndsPointAtFirstEndFirst) {
    EXPECT_TRUE(Pointed(S_OK).empty());  // no end attached
    KyrISpecObject_var head = drawing.MakeFeature("DrwLeader", "head", true);
    KyrISpecObject_var tail = drawing.MakeFeature("DrwLeader", "tail", true);
    KyrDrwArrowOf(arrow.get()).firstEnd = head.get();
    KyrDrwArrowOf(arrow.get()).secondEnd = tail.get();
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{head->GetImpl(), tail->GetImpl()}), Pointed(S_OK));
    // An end that cannot tell what it points at stops the collection.
    paste::RecordingElement::Failing() = tail->GetImpl();
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{head->GetImpl()}, Pointed(E_UNEXPECTED));
}
