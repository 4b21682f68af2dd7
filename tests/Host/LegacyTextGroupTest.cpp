// The text group of a legacy text element: tcgltx reads it, tcgmrf rewrites one field and the angle code,
// tcvaxg answers the text axis of the element visualised.
#include <array>

#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

// Each test starts with one new text element in the current model, kept by its number, because the
// routines take element numbers and the tests look the element up again through the model.
class LegacyTextGroup : public VelmoraTest {
protected:
    void SetUp() override {
        model = KyrvaModel::Create("TextGroups");
        KyrvaModel::SetCurrent(model);
        text = model->CreateElement(KyrLgcTextType).number;
    }
    // Seeds the values and the error with -1, so a read that fails without writing cannot be
    // mistaken for a group of zeros. The mode picks which of the element's groups is read.
    std::array<double, 6> Read(int element, int mode, int& err) {
        std::array<double, 6> values = {-1, -1, -1, -1, -1, -1};
        int zero = 0;
        err = -1;
        tcgltx(&element, &zero, &mode, &zero, &zero, values.data(), &err);
        return values;
    }
    // Fields count from 1: field 5 with value 2.0 changes the fifth value, at index 4, while the
    // code goes to the fourth. The returned error is 0 on success and 1 when nothing was written.
    int Rewrite(int element, int mode, int code, int field, double value) {
        int zero = 0, err = -1;
        tcgmrf(&element, &zero, &mode, &zero, &zero, &code, &field, &value, &err);
        return err;
    }
    KyrvaModel* model = nullptr;
    int text = 0;
};

TEST_F(LegacyTextGroup, AGroupReadsZerosUntilRewrittenAndComesBackAsItWas) {
    int err = 0;
    EXPECT_EQ((std::array<double, 6>{0, 0, 0, 0, 0, 0}), Read(text, 7, err));
    EXPECT_EQ(0, err);
    model->GetElement(text)->textGroups[7] = {0.5, 1.5, 2.5, 1.0, 0.75, 4.5};
    // Along the axis: code 4 in the fourth value, the axis in the fifth; the other mode is its own group.
    EXPECT_EQ(0, Rewrite(text, 7, 4, 5, 2.0));
    EXPECT_EQ((std::array<double, 6>{0.5, 1.5, 2.5, 4.0, 2.0, 4.5}), Read(text, 7, err));
    EXPECT_EQ((std::array<double, 6>{0, 0, 0, 0, 0, 0}), Read(text, 6, err));
    // Writing code 1 and axis 0.75 undoes exactly the two values the first rewrite changed, so the
    // group equals its seed again.
    EXPECT_EQ(0, Rewrite(text, 7, 1, 5, 0.75));
    EXPECT_EQ((std::array<double, 6>{0.5, 1.5, 2.5, 1.0, 0.75, 4.5}), Read(text, 7, err));
}

TEST_F(LegacyTextGroup, ADeadElementOrAFieldOutsideTheGroupWritesNothing) {
    struct Case {
        bool dead;
        int field;
    };
    // Fields 0 and 7 lie just outside 1 to 6. The dead element gets the valid field 5, so only its
    // state can explain the failure.
    for (const Case& c : {Case{false, 0}, Case{false, 7}, Case{true, 5}}) {
        SCOPED_TRACE(std::to_string(c.dead) + " " + std::to_string(c.field));
        model->GetElement(text)->alive = !c.dead;
        model->GetElement(text)->textGroups[7] = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(1, Rewrite(text, 7, 9, c.field, 8.0));
        // Looked up in the model directly, since tcgltx refuses a dead element. A code written
        // before the field check would show as 9 in the fourth value.
        EXPECT_EQ((std::array<double, 6>{1, 2, 3, 4, 5, 6}), model->GetElement(text)->textGroups[7]);
        int err = 0;
        const std::array<double, 6> read = Read(text, 7, err);
        if (c.dead) {
            EXPECT_EQ(1, err);
            EXPECT_EQ((std::array<double, 6>{-1, -1, -1, -1, -1, -1}), read);
        }
    }
    EXPECT_EQ(1, Rewrite(0, 7, 1, 5, 1.0));
}

TEST_F(LegacyTextGroup, TheTextAxisIsThatOfTheElementVisualised) {
    model->GetElement(text)->textAxis = 0.625;
    int wide = 256, nine = 9, err = -1;
    double axis = -1.0;
    // Nothing is being visualised yet, so the call reports 1 and leaves the axis at its seed.
    tcvaxg(&axis, &err, &wide, &nine);
    EXPECT_EQ(1, err);
    EXPECT_EQ(-1.0, axis);
    int element = text;
    tcvisu(&element, &err);
    tcvaxg(&axis, &err, &wide, &nine);
    EXPECT_EQ(0, err);
    EXPECT_EQ(0.625, axis);
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcvaxg");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ((std::vector<long long>{256, 9}), call->ints);
    // A scripted error replaces the 0 that the same call gave just before.
    KyrLgcState::Get().errors["tcvaxg"] = 3;
    tcvaxg(&axis, &err, &wide, &nine);
    EXPECT_EQ(3, err);
}
