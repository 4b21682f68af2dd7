// Fixture of the legacy stand-in's own tests: a host session with one legacy model, made current.
#pragma once
#include "KyrvaModel.h"
#include "VelmoraTest.h"

class CurrentLegacyModelTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        model = KyrvaModel::Create("Drawing");
        KyrvaModel::SetCurrent(model);
    }
    KyrvaModel* model = nullptr;
};
