// A drawing whose legacy model is current and whose standard answers its annotation data, in which legacy texts,
// frames and text breaks (an annotation component of the host's) are drawn.
#pragma once
#include "CCPTestDoubles.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class DrawnLgcTextFixture : public VelmoraTest {
protected:
    void SetUp() override {
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>("DrwTextBroken");
    }
    void TearDown() override {
        KyrvaModel::SetCurrent(nullptr);
        VelmoraTest::TearDown();
    }
    TestDrawing drawing;
};
