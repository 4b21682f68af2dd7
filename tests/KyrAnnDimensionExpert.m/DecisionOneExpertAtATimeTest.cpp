// Validation proves the candidates one expert at a time: each expert is deleted before the next is made. An
// expert holds a copy of every selection, and each copy holds the selected element; so while an expert lives the
// element counts one reference more, and two experts alive at once would show as two more.
#include <memory>
#include <vector>

#include "CountedElement.h"
#include "DecisionExpertScene.h"

namespace {
class DecisionOneExpertAtATime : public DecisionExpertScene {
protected:
    // A 2D element of the view whose references are counted, selected with the info.
    KyrAnnSelection* SelectCounted(const KyrAnn2DGeometry& geometry, KyrSmartPtr<CountedElement>& element) {
        element = KyrAdopt(new CountedElement);
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, KyrAnn3DGeometry());
        held.push_back(std::make_unique<KyrAnnSelection>(View().get(), element.get(), nullptr, 2));
        return held.back().get();
    }
};

// Two secant lines along the view's x axis: the distance and the angle are both proved (and both feasible).
TEST_F(DecisionOneExpertAtATime, EachCandidatesExpertIsDeletedBeforeTheNextIsMade) {
    KyrSmartPtr<CountedElement> counted;
    const std::vector<KyrAnnSelection*> lines = {SelectCounted(Segment(0, 0, 40, 0), counted),
                                                 Select(Segment(60, -10, 60, -50))};
    // Held by the test, the session's script of its geometry and the selection, and by nothing else yet.
    const unsigned long baseline = counted->GetRefCount();

    // Alone, each candidate's expert holds one copy of the selection: one reference more.
    for (int type : {0, 4}) {
        counted->Forget();
        auto alone = ProvedRun(type, lines, 1);
        ASSERT_TRUE(alone) << type;
        EXPECT_EQ(baseline + 1, counted->Highest()) << type;
    }
    EXPECT_EQ(baseline, counted->GetRefCount()) << "every copy gone with its expert";

    auto expert = Expert(lines);
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
    counted->Forget();
    const Pass pass = Analyse(*expert);
    ASSERT_EQ((std::vector<int>{0, 4}), pass.types) << "two experts were made";
    EXPECT_EQ(baseline + 1, counted->Highest()) << "never two experts alive at once";
    EXPECT_EQ(baseline, counted->GetRefCount()) << "no expert left alive after validation";

    // The count does see two experts at once: one kept alive beside validation shows as one reference more.
    auto kept = ProvedRun(0, lines, 1);
    ASSERT_TRUE(kept);
    counted->Forget();
    Analyse(*expert);
    EXPECT_EQ(baseline + 2, counted->Highest());
}
}  // namespace
