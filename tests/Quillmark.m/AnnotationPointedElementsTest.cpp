// What a pasted drafting annotation points at: its position's, its orientation's, then each leader's pointed
// elements, in that order; a part that cannot tell stops the collection.
#include "KyrIDrwAnnotation.h"
#include "PasteFixture.h"

namespace {
class AnnotationPointedElements : public PasteTest {
protected:
    // Position and orientation get recording elements, so that they can be asked what they point
    // at. SetAssociativePosition makes the position from its arguments, so a test reads it back
    // from the annotation; the orientation is made here and kept in a member.
    AnnotationPointedElements() {
        ccp::Attach<KyrIDrwElement, paste::RecordingElement>("DrwAssociativePosition", true);
        ccp::Attach<KyrIDrwElement, paste::RecordingElement>("DrwAssociativeOrientation", true);
        annotation = NewAnnotation();
        KyrISpecObject_var element = drawing.MakeFeature("TestMarkupTarget", "element", true);
        KyrIDrwAnnotation_var(annotation.get())
            ->SetAssociativePosition(element.get(), 1.0, true, KyrAssPositioningFree, KyrAssProjectingNone);
        orientation = KyrAdopt(new KyrDrwAssociativeOrientation(element.get(), 0));
        KyrIDrwAnnotation_var(annotation.get())
            ->SetAssociativeOrientation(
                KyrIDrwAssociativeOrientation_var(static_cast<KyrIDrwAssociativeOrientation*>(orientation.get())));
        leaders = {AddLeader(annotation), AddLeader(annotation)};
    }
    KyrISpecObject_var annotation;
    KyrSmartPtr<KyrDrwAssociativeOrientation> orientation;
    std::vector<KyrISpecObject_var> leaders;
};

// The list counts from 1, hence the loop bounds. Implementations are compared because two
// interface pointers to one object may differ.
std::vector<KyrBaseUnknown*> Impls(const KyrListValKyrBaseUnknown_var& list) {
    std::vector<KyrBaseUnknown*> impls;
    for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
    return impls;
}
}  // namespace

TEST_F(AnnotationPointedElements, PositionOrientationThenLeadersInOrder) {
    KyrIDrwAssociativePosition_var position;
    KyrIDrwAnnotation_var(annotation.get())->GetAssociativePosition(position);
    // The expected list below dereferences the position, so a missing one has to end the test
    // here.
    ASSERT_TRUE(position);
    KyrListValKyrBaseUnknown_var first, second;
    EXPECT_EQ(S_OK, KyrIDrwElement_var(annotation.get())->GetPointedElements(first, second));
    // Each part answers with itself as its single pointed element, so the four entries show
    // directly the order in which the parts were asked.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{position->GetImpl(), orientation->GetImpl(), leaders[0]->GetImpl(),
                                            leaders[1]->GetImpl()}),
              Impls(first));
    EXPECT_EQ(0, second.Size());
}

TEST_F(AnnotationPointedElements, AFailingLeaderStopsTheCollection) {
    // The first leader fails, not the second: the two entries collected before it stay in the
    // list, and the second leader, which would answer, adds nothing. This shows that the
    // collection ended there instead of skipping the failing part.
    paste::RecordingElement::Failing() = leaders[0]->GetImpl();
    KyrListValKyrBaseUnknown_var first, second;
    EXPECT_EQ(E_UNEXPECTED, KyrIDrwElement_var(annotation.get())->GetPointedElements(first, second));
    EXPECT_EQ(2, first.Size());      // the position's and the orientation's, nothing of the leaders
    EXPECT_EQ(2u, Checks().size());  // the leader's failure, then the collection's
}
