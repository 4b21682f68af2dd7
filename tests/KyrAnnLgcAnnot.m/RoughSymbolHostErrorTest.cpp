// A host error while a roughness symbol's representation is made, in the legacy element's build or in the
// symbol's own strokes: the answer is null with one report, no primitive is left and no host error gets through.
#include <gtest/gtest.h>

#include <string>

#include "Kyr2DRoughSymbolRep.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "RaisingDrawRoutine.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class RoughSymbolHostError : public VelmoraTest {
protected:
    void TearDown() override {
        KyrvaModel::SetCurrent(nullptr);
        VelmoraTest::TearDown();
    }
};

TEST_F(RoughSymbolHostError, TheHalfBuiltSymbolIsNotHandedOut) {
    TestDrawing drawing;
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    const int element = 5;
    // The element draws one curve, so the build reads attributes once before the strokes do.
    KyrLgcDrawing& script = KyrLgcDrawState::Get().Script(element);
    script.Add(2).components.push_back({1, {0, 0, 10, 0}});
    script.texts.push_back({});
    struct Row {
        const char* routine;
        int at;
    };
    const Row rows[] = {
        {"tcvcop", 1},  // the element's build
        {"tcvcob", 2},  // the first stroke: both legs are made
        {"tcvcob", 3},  // the second leg
        {"tcvcoz", 1},  // the symbol's position, after the element's build
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.routine << " " << row.at);
        Kyr2DRoughSymbolRep* intact = Kyr2DRoughSymbolRep::CreateRep(KyrModelIdentificator(), element, 2, 2,
                                                                     Kyr2DAnnotationRep::Drawing, nullptr);
        ASSERT_NE(nullptr, intact);
        intact->Destroy();

        ClearChecks();
        ExpectNullOnRaise(row.routine, row.at, [&] {
            return Kyr2DRoughSymbolRep::CreateRep(KyrModelIdentificator(), element, 2, 2, Kyr2DAnnotationRep::Drawing,
                                                  nullptr);
        });
        // One report of the host error (the build reports its missing annotation besides).
        int hostErrors = 0;
        for (const CheckReport& check : Checks()) hostErrors += check.detail.rfind("host error", 0) == 0;
        EXPECT_EQ(1, hostErrors);
    }
}
