// The legacy elements a rebuild replaces are deleted and stay in the legacy model's store until its garbage
// collector takes them out: after a collection they are gone, the linked element and the model's other live
// elements are as they were, and another build goes on from them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DistanceDimensionFixture.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrvaModel.h"

namespace {
class LegacyGarbageCollection : public DistanceDimensionFixture {
protected:
    // The numbers of the model's elements, live or dead.
    std::set<int> Stored() const {
        const std::vector<int> numbers = drawing.LegacyModel()->Numbers();
        return {numbers.begin(), numbers.end()};
    }
    // Out of the store: answered as deleted, with no entity, among the stored numbers no more.
    bool Collected(int number) const {
        KyrvaModel* legacy = drawing.LegacyModel();
        const KyrLgcElement* element = legacy->GetElement(number);
        return element && !element->alive && element->number == number && element->lateType.empty() &&
               !legacy->GetEntity(number) && !Stored().count(number);
    }
    std::set<int> Live() const {
        std::set<int> live;
        for (int number : Stored())
            if (drawing.LegacyModel()->GetElement(number)->alive) live.insert(number);
        return live;
    }
    // The element and its text, as built: number, late type and dimension line.
    struct Built {
        int number = 0, text = 0;
        KyrMathPoint2D p1, p2;
    };
    Built Linked() const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        KyrILgcDimension_var element(linked.get());
        Built built;
        if (!element) return built;
        built.number = element->GetJele();
        built.text = drawing.LegacyModel()->GetElement(built.number)->textElement;
        KyrMathPoint2D centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(built.p1, flagA, lineA, built.p2, flagB, lineB, arc, centre);
        return built;
    }
};

TEST_F(LegacyGarbageCollection, ElementsARebuildDeletedAreGoneAfterACollection) {
    std::vector<Built> replaced;
    ASSERT_EQ(0, model->Build(10));
    for (int build = 0; build < 3; ++build) {
        replaced.push_back(Linked());
        ASSERT_EQ(0, model->Build(10));
    }
    const Built current = Linked();
    ASSERT_GT(current.number, 0);
    ASSERT_GT(current.text, 0);
    const std::set<int> live = Live();
    KyrvaModel* legacy = drawing.LegacyModel();
    for (const Built& old : replaced) {
        ASSERT_NE(old.number, current.number);
        ASSERT_TRUE(Stored().count(old.number));
        EXPECT_FALSE(legacy->GetElement(old.number)->alive);
    }

    legacy->GarbageCollector(1);

    for (const Built& old : replaced) {
        EXPECT_TRUE(Collected(old.number)) << old.number;
        if (old.text > 0) {
            EXPECT_TRUE(Collected(old.text)) << old.text;
        }
    }
    // Only live elements are left, all of them, and the linked one answers as it did.
    EXPECT_EQ(live, Stored());
    EXPECT_EQ(live, Live());
    const Built after = Linked();
    EXPECT_EQ(current.number, after.number);
    EXPECT_EQ(current.text, after.text);
    EXPECT_EQ(0.0, current.p1.DistanceTo(after.p1));
    EXPECT_EQ(0.0, current.p2.DistanceTo(after.p2));

    // The next build replaces the element again, and the next collection takes the replaced one out.
    ASSERT_EQ(0, model->Build(10));
    const Built next = Linked();
    EXPECT_GT(next.number, current.number);
    EXPECT_EQ(0.0, current.p1.DistanceTo(next.p1));
    EXPECT_EQ(0.0, current.p2.DistanceTo(next.p2));
    legacy->GarbageCollector(1);
    EXPECT_TRUE(Collected(current.number));
    EXPECT_TRUE(Collected(current.text));
    EXPECT_EQ(Live(), Stored());
}

// A replaced element whose component someone still holds stays, dead, until it is let go.
TEST_F(LegacyGarbageCollection, AReplacedElementStillHeldStaysUntilItIsLetGo) {
    ASSERT_EQ(0, model->Build(10));
    const Built first = Linked();
    KyrILinkableObject_var held(drawing.LegacyModel()->GetEntity(first.number)->GetPlug());
    ASSERT_EQ(0, model->Build(10));
    KyrvaModel* legacy = drawing.LegacyModel();
    legacy->GarbageCollector(1);
    EXPECT_TRUE(Stored().count(first.number));
    EXPECT_FALSE(legacy->GetElement(first.number)->alive);
    EXPECT_TRUE(legacy->GetEntity(first.number));
    EXPECT_EQ(first.number, KyrvaPlug::GetEntity(held)->GetJele());
    held = nullptr;
    legacy->GarbageCollector(1);
    EXPECT_TRUE(Collected(first.number));
    EXPECT_EQ(Live(), Stored());
}
}  // namespace
