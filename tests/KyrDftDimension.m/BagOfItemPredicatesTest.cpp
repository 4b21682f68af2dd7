// Which annotation owns an associative reference: a balloon or a roughness symbol, directly (1) or through one
// of its leaders (2); anything else, a null reference, one that is no feature or has no father, 0.
#include <gtest/gtest.h>

#include <string>

#include "KyrBagOfItemToolbox.h"
#include "KyrIDftRough.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "TestAnnotations.h"
#include "TestDrawing.h"
#include "StoreAsComponent.h"
#include "VelmoraTest.h"

namespace {
// A feature that also answers the roughness interface, so it can own a reference as a roughness
// symbol would.
class Roughness : public KyrSpecObject, public KyrIDftRough {
public:
    Roughness() : KyrSpecObject("DrwRough", "Roughness") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The cast has to happen before the pointer becomes void, since the interface base may lie
        // at another address than the object.
        if (iid == IID_KyrIDftRough) return static_cast<KyrIDftRough*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
};

class BagOfItemPredicates : public VelmoraTest {
protected:
    // A reference feature owned by the owner.
    KyrISpecObject_var ReferenceOf(KyrBaseUnknown* owner) {
        // The temporary from KyrAdopt gives up its reference at the end of this statement; the
        // variable holds its own.
        KyrISpecObject_var reference(KyrAdopt(new KyrSpecObject("DrwAssocPos", "Reference")).get());
        StoreAsComponent(owner, reference.get(), "Reference");
        return reference;
    }
    TestDrawing drawing;
    TestAnnotations annotations{drawing};
};

TEST_F(BagOfItemPredicates, TheOwnerAndItsDepthDecide) {
    // Attached before the balloon feature is made, so that the feature has its balloon behaviour
    // when it is asked.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwBalloon", TestAnnotations::kAnnotation | KyrStandInBalloon));
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    KyrISpecObject_var text = annotations.Make("DrwText", TestAnnotations::kAnnotation);
    auto roughness = KyrAdopt(new Roughness);
    ASSERT_TRUE(balloon && text);
    KyrISpecObject_var balloonLeader = annotations.AddLeader(balloon.get(), {{0, 0}, {1, 1}});
    ASSERT_TRUE(balloonLeader);
    // Makes the balloon the leader's father. A reference owned by the leader then reaches the
    // balloon in two steps, which is the 2 expected below.
    StoreAsComponent(balloon.get(), balloonLeader.get(), "Leader");
    struct Case {
        const char* name;
        KyrISpecObject_var reference;
        // The answers expected from the two predicates: 0 for no, otherwise the depth of the
        // owner.
        int balloon, roughness;
    };
    const Case cases[] = {
        {"owned by a balloon", ReferenceOf(balloon.get()), 1, 0},
        {"owned by a leader of a balloon", ReferenceOf(balloonLeader.get()), 2, 0},
        {"owned by a text", ReferenceOf(text.get()), 0, 0},
        {"owned by a roughness symbol", ReferenceOf(static_cast<KyrSpecObject*>(roughness.get())), 0, 1},
        {"without father", KyrISpecObject_var(KyrAdopt(new KyrSpecObject("DrwAssocPos", "Alone")).get()), 0, 0},
        {"null", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // Every reference is put to both predicates, so a balloon's reference must also answer 0
        // for roughness, and the reverse.
        EXPECT_EQ(c.balloon, KyrBagOfItemToolbox::IsABalloonAssoc(c.reference.get())) << c.name;
        EXPECT_EQ(c.roughness, KyrBagOfItemToolbox::IsARoughnessAssoc(c.reference.get())) << c.name;
    }
}
}  // namespace
