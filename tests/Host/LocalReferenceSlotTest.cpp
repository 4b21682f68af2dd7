// The local-reference slot under its two names: an element that implements only the argument-less form answers
// the form with a context and a source through it.
#include "KyrIDrwForLocalRef.h"
#include "VelmoraTest.h"

namespace {
class SelfAdjusting : public KyrIDrwForLocalRef {
public:
    explicit SelfAdjusting(HRESULT answer) : _answer(answer) {}
    HRESULT AdjustForLocalRef() override {
        ++calls;
        return _answer;
    }
    int calls = 0;

private:
    HRESULT _answer;
};
}  // namespace

class LocalReferenceSlotTest : public VelmoraTest {};

TEST_F(LocalReferenceSlotTest, TheFormWithContextAndSourceAdjustsAnElementThatNeedsNeither) {
    for (HRESULT answer : {S_OK, E_FAIL}) {
        auto element = KyrAdopt(new SelfAdjusting(answer));
        auto other = KyrAdopt(new SelfAdjusting(S_OK));
        EXPECT_EQ(answer, element->CompleteLocalCopy(other.get(), other.get()));
        EXPECT_EQ(1, element->calls);
        EXPECT_EQ(0, other->calls);
    }
}
