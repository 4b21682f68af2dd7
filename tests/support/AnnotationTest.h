// The fixture of annotation tests: a drawing with a sheet and a view, and its annotations.
#pragma once
#include <memory>

#include "TestAnnotations.h"
#include "VelmoraTest.h"

class AnnotationTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
        annotations = std::make_unique<TestAnnotations>(*drawing);
    }
    void TearDown() override {
        annotations.reset();
        drawing.reset();
        VelmoraTest::TearDown();
    }
    std::unique_ptr<TestDrawing> drawing;
    std::unique_ptr<TestAnnotations> annotations;
};
