// The rows of a font mapping feature as a drawing file may hold them (lists of any lengths and contents, the
// library did not write them) and the graphisms of the legacy standard, read through the mapping table's
// lookups and font resolution.
#include <string>

#include "FuzzCheck.h"
#include "KyrDrwFontList.h"
#include "KyrDrwMappingTable.h"
#include "KyrHostSession.h"
#include "KyrIAnnotationStandard.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    VelmoraEnsureRegistered();
    KyrHostSession session;
    TestDrawing drawing;
    KyrvaModel* model = drawing.LegacyModel();
    KyrBaseUnknown_var container = drawing.LegacyContainer();
    KyrIAnnotationStandard_var standard(container.get());
    KyrIDrwMappingTable_var table(container.get());
    auto* mapping = KyrSysDynamicCast<KyrDrwMappingTable>(container.get());
    FUZZ_REQUIRE(model && standard && table && mapping);
    standard->Activate();
    FUZZ_REQUIRE(table->Synchronize(true) == S_FALSE);

    int graphisms = input.Take<uint8_t>() % 8;
    for (int i = 0; i < graphisms; ++i) {
        KyrLgcCharDescription graphism;
        graphism.name = input.Piece();
        graphism.font = input.Piece();
        graphism.ratio = input.Take<double>();
        graphism.spacing = input.Take<double>();
        graphism.kind = input.Take<int8_t>();
        graphism.code = input.Take<int8_t>();
        model->Standard().characters[input.Take<int16_t>()] = graphism;
    }
    // Each list gets its own number of elements, as a damaged file may have them.
    KyrISpecObject_var feature = mapping->GetFeature();
    KyrISpecAttrAccess_var access(feature.get());
    FUZZ_REQUIRE(access);
    for (const char* list : {"DrwLgcFontName", "DrwDiscFontName"}) {
        int count = input.Take<uint8_t>() % 16;
        for (int i = 0; i < count; ++i) access->SetString(KyrSpecInternKey(list), KyrUnicodeString(input.Piece()), 0);
    }
    for (const char* list : {"DrwNumDescrLgc", "DrwFontAttr"}) {
        int count = input.Take<uint8_t>() % 16;
        for (int i = 0; i < count; ++i) access->SetInteger(KyrSpecInternKey(list), input.Take<int32_t>(), 0);
    }

    KyrListValKyrUnicodeString unmatched;
    KyrUnicodeString defaultFont;
    int listed = table->BuildFontIndexList(unmatched, defaultFont);
    FUZZ_REQUIRE(listed == unmatched.Size());
    for (int number = -3; number <= 20; ++number) {
        table->GetDisplayFontName(number);
        int index = table->GetFontIndex(number);
        FUZZ_REQUIRE(index >= -1);
    }
    std::string legacy = input.Piece();
    table->GetDisplayFontNameOfLgcFont(legacy.c_str());
    table->GetDescriptionNumberOfLgcFont(legacy.c_str());
    KyrUnicodeString font(input.Piece());
    table->GetLgcDescriptionNumber(font, input.Take<int32_t>(), input.Take<int8_t>(), input.Take<double>(),
                                   input.Take<double>(), input.Take<uint8_t>() & 1);
    // A font the list does not know was replaced by the default font.
    FUZZ_REQUIRE(font.IsEmpty() || KyrDrwFontList::sGetDrwFontList()->Index(font) >= 0);
    KyrListValKyrUnicodeString names;
    table->GetDisplayFontNames(names);
    table->ClearDisplayFontName(font);
    return 0;
}
