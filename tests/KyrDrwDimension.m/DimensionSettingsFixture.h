// A dimension in a drawing with a drafting standard and a legacy standard, with its line, its attribute model
// and its chamfer and cumulation settings as a host reaches them.
#pragma once
#include "EarlyBlockAccess.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwDimDimensionLine.h"
#include "LegacyStandardBuilder.h"
#include "ValueFixture.h"

class DimensionSettingsTest : public ValueTest {
protected:
    void SetUp() override { MakeDimension(); }

    KyrIDrwDimDimensionLine_var Line() const { return KyrIDrwDimDimensionLine_var(dimension.linesEarly.get()); }
    KyrIAnnDimensionModel_var AttributeModel() const { return KyrIAnnDimensionModel_var(dimension.feature.get()); }
    KyrIDftDimCumulate_var Cumulate() const { return KyrIDftDimCumulate_var(dimension.feature.get()); }
    KyrIDftDimChamfer_var Chamfer() const { return KyrIDftDimChamfer_var(dimension.feature.get()); }
    LegacyStandardBuilder Legacy() const { return LegacyStandardBuilder(drawing.LegacyModel()); }

    // A "DimLine" attribute of the lines early object: cleared, written, read and tested.
    KyrIEarlySpec* DimLine() const { return LinesBlock(dimension, "DimLine"); }
    void UnsetLine(int kind, int slot) const { DimLine()->Unvaluate(kind, slot); }
    bool LineValued(int kind, int slot) const { return DimLine()->IsValuated(kind, slot) != 0; }
    int LineInt(int slot) const { return DimLine()->GetInt(slot); }
    int LineOctet(int slot) const { return DimLine()->GetOctet(slot); }
    double LineDouble(int slot) const { return DimLine()->GetDouble(slot); }
    void SetLineInt(int slot, int value) const { DimLine()->SetInt(value, slot); }
    void SetLineOctet(int slot, int value) const { DimLine()->SetOctet(value, slot); }
    void SetLineDouble(int slot, double value) const { DimLine()->SetDouble(value, slot); }
};
