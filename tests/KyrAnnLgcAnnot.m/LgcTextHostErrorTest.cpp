// A host error while a legacy text, frame or text break is drawn: its visualisation answers null, lets no host
// error through and closes the legacy session it opened.
#include <gtest/gtest.h>

#include "KyrI2DGeoVisu.h"
#include "KyrLgcState.h"
#include "DrawnLgcTextFixture.h"
#include "LgcAnnotationBuilder.h"
#include "RaisingDrawRoutine.h"

class LgcTextHostError : public DrawnLgcTextFixture {};

TEST_F(LgcTextHostError, TheVisualisationAnswersNullAndClosesItsSession) {
    for (const char* lateType : {"DrwSimpleText", "DrwGDT", "DrwTextBroken"}) {
        SCOPED_TRACE(lateType);
        LgcAnnotationBuilder annotation(drawing, lateType, "Annotation");
        annotation.LinkLegacyText();
        KyrI2DGeoVisu_var visu(annotation.feature.get());
        ASSERT_TRUE(visu);
        const int opened = KyrLgcState::Get().prjOpened;
        ExpectNullOnRaise("tcvcop", 1, [&] { return visu->BuildRep(); });
        EXPECT_EQ(1, KyrLgcState::Get().prjOpened - opened);
        EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    }
}
