// A drawing whose standard a test fills, and the standard's interfaces.
#pragma once
#include <cstdlib>
#include <string>

#include "KyrIDibStandard.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwStandard.h"
#include "KyrISpecAttribute.h"
#include "KyrIStandardValue.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"

class StandardTest : public VelmoraTest {
protected:
    // Gives the drawing the standard and answers its drafting interface.
    KyrIDrwStandard_var Use(TestStandard& standard) {
        feature = standard.ApplyTo(drawing);
        return KyrIDrwStandard_var(feature.get());
    }

    // The text of an attribute of the standard feature; "<missing>" when it has none, "<unvalued>" when empty.
    std::string Attribute(const char* name) {
        KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute(name));
        if (!attribute) return "<missing>";
        if (attribute->GetListSize() == 0) return "<unvalued>";
        return attribute->GetString().str();
    }

    static std::string Text(wchar_t* wide) {
        std::string text = KyrUnicodeString(wide).str();
        std::free(wide);
        return text;
    }

    TestDrawing drawing;
    KyrISpecObject_var feature;
};
