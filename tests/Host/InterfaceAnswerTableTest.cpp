#include <gtest/gtest.h>

#include <cstddef>

#include "KyrBaseUnknown.h"
#include "VelmoraTest.h"

// An object answering many interfaces by itself: the identifiers are of one family (they differ in one byte
// only, some in the first word, some in the last), each answered by a mark of its own, so that a lookup that
// mixed two of them up would show.
namespace {
constexpr std::size_t kAnswered = 40;

KyrIID FamilyIid(std::size_t i) {
    KyrIID iid = {0x5e1d0201, 0x2816, 0x4a00, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0x00}};
    if (i % 2)
        iid.Data4[7] = static_cast<uint8_t>(i);
    else
        iid.Data3 = static_cast<uint16_t>(0x4a00 + i);
    return iid;
}
const KyrIID IID_NeverAnswered = {0x5e1d0201, 0x2816, 0x4aff, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x16, 0xff}};

class ManyInterfaces : public KyrBaseUnknown {
  public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        ++asked;
        for (std::size_t i = 0; i < kAnswered; ++i)
            if (iid == FamilyIid(i)) return &marks[i];
        return nullptr;
    }
    int marks[kAnswered] = {};
    int asked = 0;
};

// Queries every interface in the order given; each answer must be its own mark.
void ExpectAllAnswered(ManyInterfaces& object, bool reverse) {
    for (std::size_t n = 0; n < kAnswered; ++n) {
        const std::size_t i = reverse ? kAnswered - 1 - n : (n * 7) % kAnswered;
        void* answer = nullptr;
        ASSERT_EQ(S_OK, object.QueryInterface(FamilyIid(i), &answer)) << i;
        EXPECT_EQ(static_cast<void*>(&object.marks[i]), answer) << i;
        object.Release();
    }
}
}  // namespace

class InterfaceAnswerTableTest : public VelmoraTest {};

TEST_F(InterfaceAnswerTableTest, ManyInterfacesOfOneFamilyAreEachAnsweredByTheirOwnAnswer) {
    auto* object = new ManyInterfaces;
    ExpectAllAnswered(*object, false);
    // Every own answer is kept for good: asking again does not ask the object.
    EXPECT_EQ(static_cast<int>(kAnswered), object->asked);
    const int askedOnce = object->asked;
    ExpectAllAnswered(*object, true);
    ExpectAllAnswered(*object, false);
    EXPECT_EQ(askedOnce, object->asked);
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
}

TEST_F(InterfaceAnswerTableTest, ARefusalIsAskedAgainAndForgettingTheAnswersAsksThemAgain) {
    auto* object = new ManyInterfaces;
    ExpectAllAnswered(*object, false);
    const int askedOnce = object->asked;
    void* answer = &object->marks[0];
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_NeverAnswered, &answer));
    EXPECT_EQ(nullptr, answer);
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_NeverAnswered, &answer));
    // The object's own interfaces are asked at each refusal.
    EXPECT_EQ(askedOnce + 2, object->asked);

    object->ClearInterfaceCache();
    const int askedBefore = object->asked;
    ExpectAllAnswered(*object, true);
    EXPECT_EQ(askedBefore + static_cast<int>(kAnswered), object->asked);
    const int askedAgain = object->asked;
    ExpectAllAnswered(*object, false);
    EXPECT_EQ(askedAgain, object->asked);
    EXPECT_EQ(1u, object->GetRefCount());
    object->Release();
}
