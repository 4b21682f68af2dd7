// The legacy model's garbage collector: deleted elements leave the store, live ones stay as they are, and a
// deleted element still referenced (its component held, or the text or dimension of an element that stays)
// stays until a later collection. Element 1 is never taken out.
#include <gtest/gtest.h>

#include <vector>

#include "CurrentLegacyModelTest.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

class LegacyGarbageCollectorTest : public CurrentLegacyModelTest {
protected:
    // A dimension with its text element.
    int NewDimension() {
        const int number = model->CreateElement(KyrLgcDimensionType).number;
        const int text = model->CreateElement(KyrLgcTextType).number;
        model->GetElement(number)->textElement = text;
        model->GetElement(text)->owner = number;
        return number;
    }
    int TextOf(int number) { return model->GetElement(number)->textElement; }
    // Out of the store: answered as deleted (of its number, nothing else kept), with no entity.
    bool Collected(int number) {
        const KyrLgcElement* element = model->GetElement(number);
        return element && !element->alive && element->number == number && element->lateType.empty() &&
               element->textElement == 0 && !model->GetEntity(number);
    }
};

TEST_F(LegacyGarbageCollectorTest, DeletedElementsLeaveTheStoreLiveOnesStay) {
    const int kept = NewDimension(), removed = NewDimension();
    const int keptText = TextOf(kept), removedText = TextOf(removed);
    model->GetElement(kept)->lineKind = 2;
    KyrvaEntity* keptEntity = model->GetEntity(kept);
    ASSERT_TRUE(model->Remove(removed));

    model->GarbageCollector(1);

    EXPECT_EQ((std::vector<int>{1, kept, keptText}), model->Numbers());
    EXPECT_TRUE(Collected(removed));
    EXPECT_TRUE(Collected(removedText));
    EXPECT_EQ(keptEntity, model->GetEntity(kept));
    EXPECT_EQ(2, model->GetElement(kept)->lineKind);
    EXPECT_EQ(keptText, TextOf(kept));
    EXPECT_EQ(nullptr, KyrvaBindInterface(removed, "KyrILinkableObject", 0));
    // Numbers are not reused: the next element takes a new one; a number never given is no element.
    const int next = model->CreateElement(KyrLgcDimensionType).number;
    EXPECT_GT(next, removedText);
    EXPECT_EQ(nullptr, model->GetElement(next + 1));
    EXPECT_EQ(nullptr, model->GetElement(0));
    EXPECT_EQ(1, KyrLgcState::Get().CountCalls("KyrvaModel::GarbageCollector"));
}

TEST_F(LegacyGarbageCollectorTest, ADeletedElementStillReferencedStays) {
    const int held = NewDimension(), owned = NewDimension();
    const int ownedText = TextOf(owned);
    KyrBaseUnknown_var component(model->GetEntity(held)->GetPlug());
    ASSERT_TRUE(model->Remove(held));
    // A text deleted alone stays while its live dimension names it.
    model->GetElement(ownedText)->alive = false;

    model->GarbageCollector(1);
    ASSERT_NE(nullptr, model->GetEntity(held));
    EXPECT_FALSE(model->GetElement(held)->alive);
    // So does the text of the held dimension.
    EXPECT_EQ(held, model->GetElement(TextOf(held))->owner);
    ASSERT_NE(nullptr, model->GetEntity(ownedText));
    EXPECT_EQ(owned, model->GetElement(ownedText)->owner);
    // The held component still finds its (dead) element.
    EXPECT_EQ(held, KyrvaPlug::GetEntity(component)->GetJele());

    component = nullptr;
    ASSERT_TRUE(model->Remove(owned));
    model->GarbageCollector(1);
    EXPECT_EQ(std::vector<int>{1}, model->Numbers());
}
