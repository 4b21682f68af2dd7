#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "DimensionedSheet.h"
#include "SheetCreationRoad.h"
#include "VelmoraTest.h"

class DimensionedSheetTest : public VelmoraTest {};

TEST_F(DimensionedSheetTest, Experiment) {
    TestDrawing drawing("Sheet");
    DimensionedSheet::Sheet sheet(drawing);
    SheetCreationRoad road(drawing, sheet);
    const int refused = sheet.MakePlate();
    for (const auto& d : sheet.dimensions()) {
        std::cout << d.what << ": " << (d.made ? "made" : "REFUSED") << "\n";
        for (const auto& r : d.reports) std::cout << "   " << r.kind << " " << r.detail << " " << r.source << "\n";
        if (d.made) std::cout << "   value " << d.made->GetValue()->GetValue() << "\n";
    }
    std::ostringstream out;
    sheet.Write(out);
    std::cout << out.str();
    EXPECT_EQ(0, refused);
}
