// The exact-class down-cast answers what dynamic_cast answers: the object itself when it is of the class, an
// object of a derived class through the ordinary cast, and null for an object of another class or no object.
#include <gtest/gtest.h>

#include "KyrExactCast.h"

namespace {
struct Interface {
    virtual ~Interface() = default;
    int tag = 0;
};
struct Other {
    virtual ~Other() = default;
};
// The interface is a virtual base, as the library's interfaces are of their implementations, so a static
// down-cast could not reach the object.
struct Implementation : public Other, public virtual Interface {
    int own = 1;
};
struct Derived : public Implementation {
    int more = 2;
};
struct Unrelated : public virtual Interface {};

TEST(ExactCast, ReachesAnObjectOfTheClassItself) {
    Implementation object;
    Interface* asInterface = &object;
    EXPECT_EQ(&object, KyrExactCast<Implementation>(asInterface));
}

TEST(ExactCast, ReachesAnObjectOfADerivedClass) {
    Derived object;
    Interface* asInterface = &object;
    Implementation* expected = &object;
    EXPECT_EQ(expected, KyrExactCast<Implementation>(asInterface));
}

TEST(ExactCast, AnswersNullForAnotherClassOrNoObject) {
    Unrelated object;
    Interface* asInterface = &object;
    EXPECT_EQ(nullptr, KyrExactCast<Implementation>(asInterface));
    EXPECT_EQ(nullptr, KyrExactCast<Implementation>(static_cast<Interface*>(nullptr)));
}
}  // namespace
