// A visualisation extension keeps the representation it built for the host, and a representation names its
// object through an identificator that holds it: the two keep each other alive. The close of the document lets
// go of the representations its features keep, so that a feature no one else holds goes with the document.
#include "CCPTestDoubles.h"
#include "KyrExtIVisu.h"
#include "KyrHostSession.h"
#include "KyrModelIdentificator.h"
#include "KyrRep.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// A representation naming the object it was built for, as the library's drawn representations do.
class NamingRep : public KyrRep {
  public:
    explicit NamingRep(KyrBaseUnknown* object) : identificator(object) { ++live; }
    ~NamingRep() override { --live; }
    KyrModelIdentificator identificator;
    static int live;
};
int NamingRep::live = 0;

class NamingVisu : public KyrExtIVisu {
  public:
    KyrRep* BuildRep() override { return new NamingRep(GetImpl()); }
};
}  // namespace

class HeldRepresentationTest : public VelmoraTest {
  protected:
    // A session with a drawing and one feature answering NamingVisu, which it asks for; the feature keeps a
    // representation of itself when keep is set. What the process keeps for good is made by the first run.
    static void Session(bool keep) {
        KyrHostSession inner;
        TestDrawing drawing("Held");
        ASSERT_EQ(S_OK, (ccp::Attach<KyrI2DGeoVisu, NamingVisu>("HeldRepFeature")));
        KyrISpecObject_var feature = drawing.MakeFeature("HeldRepFeature");
        ASSERT_TRUE(feature);
        KyrI2DGeoVisu_var visu(feature.get());
        auto* extension = dynamic_cast<NamingVisu*>(visu.get());
        ASSERT_NE(nullptr, extension);
        if (!keep) return;
        auto* kept = dynamic_cast<NamingRep*>(extension->GiveRep());
        ASSERT_NE(nullptr, kept);
        EXPECT_EQ(feature->GetImpl(), kept->identificator.GetObject());
        // While the document is open the representation stays, and with it the feature it names.
        EXPECT_EQ(kept, extension->GiveRep());
        EXPECT_EQ(1, NamingRep::live);
    }
};

TEST_F(HeldRepresentationTest, AFeatureKeepingARepresentationOfItselfGoesWithItsDocument) {
    ASSERT_NO_FATAL_FAILURE(Session(false));
    const long components = KyrBaseUnknown::LiveCount();
    ASSERT_EQ(0, NamingRep::live);
    ASSERT_NO_FATAL_FAILURE(Session(true));
    EXPECT_EQ(0, NamingRep::live);
    EXPECT_EQ(components, KyrBaseUnknown::LiveCount());
}

TEST_F(HeldRepresentationTest, ARepresentationTheCallerOwnsIsLeftToTheCaller) {
    const int reps = NamingRep::live;
    KyrRep* owned = nullptr;
    {
        KyrHostSession inner;
        TestDrawing drawing("Owned");
        ASSERT_EQ(S_OK, (ccp::Attach<KyrI2DGeoVisu, NamingVisu>("HeldRepFeature")));
        KyrISpecObject_var feature = drawing.MakeFeature("HeldRepFeature");
        ASSERT_TRUE(feature);
        KyrI2DGeoVisu_var visu(feature.get());
        ASSERT_TRUE(visu);
        owned = visu->BuildRep();
        ASSERT_NE(nullptr, owned);
    }
    // The representation built for the caller is the caller's: the close did not take it.
    EXPECT_EQ(reps + 1, NamingRep::live);
    owned->Destroy();
    EXPECT_EQ(reps, NamingRep::live);
}
