// The extension-line visibility the dimension isolation compares, on a dimension of any style version whose
// stored visibility pair and legacy element (its selection words 6 and 7 and the word at byte 256 of the dimension
// data) hold any values, with or without a legacy element. The read answers S_OK, a pair made of the stored values
// and the legacy values 1 and 2 only, the stored pair itself from version 51500, writes nothing to the element
// and reports nothing.
#include <cstdint>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimIsolate.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int32_t version = input.Take<int32_t>();
        const uint8_t storedLeft = input.Take<uint8_t>();
        const uint8_t storedRight = input.Take<uint8_t>();
        const int32_t first = input.Take<int32_t>();
        const int32_t second = input.Take<int32_t>();
        const int32_t word = input.Take<int32_t>();

        TestDrawing drawing("Fuzz");
        AttachDimensionContracts();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimStyle");
        dimension.dimensionEarly->SetInt(version, DimensionStyleBlock.Version().SlotIndex);
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        FUZZ_REQUIRE(model);
        if (flags & 1) model->SetExtLinesVisibility(storedLeft, storedRight);
        KyrLgcElement* element = nullptr;
        KyrvaModel* legacy = drawing.LegacyModel();
        if ((flags & 2) && legacy) {
            element = &legacy->CreateElement(KyrLgcDimensionType);
            KyrLgcWord(element->blocks.sel.words, KyrLgcSelLeftVisu) = first;
            KyrLgcWord(element->blocks.sel.words, KyrLgcSelRightVisu) = second;
            element->extLineWord = word;
            KyrDrwAnnComponentServices::SetLgcObject(
                KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                KyrILinkableObject_var(legacy->GetEntity(element->number)->GetPlug()));
        }
        int sl = -1, sr = -1;
        model->GetExtLinesVisibility(sl, sr);
        const LgcDimSel before = element ? element->blocks.sel : LgcDimSel{};
        KyrCheckJournalClear();

        int left = -7, right = -7;
        FUZZ_REQUIRE(KyrDrwDimIsolateSteps::GetExtensionLineVisibility(dimension.feature.get(), left, right) == S_OK);
        if (model->GetDimStyleVersion() >= 51500) {
            FUZZ_REQUIRE(left == sl && right == sr);
        } else {
            FUZZ_REQUIRE(left == sl || left == 1 || left == 2);
            FUZZ_REQUIRE(right == sr || right == 1);
        }
        if (element) {
            KyrLgcElement* after = legacy->GetElement(element->number);
            FUZZ_REQUIRE(after && std::memcmp(&after->blocks.sel, &before, sizeof before) == 0);
        }
        FUZZ_REQUIRE(KyrCheckJournal().empty());
    }
    return 0;
}
