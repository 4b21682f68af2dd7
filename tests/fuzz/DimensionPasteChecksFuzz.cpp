// The checks a pasted dimension's stored description positions pass against the standard of the drawing it is
// pasted into: the positions of the main and dual tolerance and number format and of the chamfer's two formats
// (any octet), the dual display (any octet), a chamfer or another type, the chamfer's format block present or
// not, and a standard holding any number of tolerances and number formats, given or the drawing's own. The check
// answers E_FAIL exactly when a position it reads lies beyond its family's count (the dual part read only when
// the dual value is displayed, the chamfer's format only for a chamfer), reports only a chamfer without its
// format block, and writes nothing; the paste onto a view is refused with its own error exactly when the check
// fails, the stored positions as they were, and otherwise announces the dimension.
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzPaste.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrError.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwElement.h"
#include "KyrIEarlySpec.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestDescriptions.h"
#include "contracts/TestDimensionContracts.h"

namespace {
constexpr int kChamfer = 14;
const char* const kChamferBlock = "DimValChfFmt";

// The blocks the check reads, with their octet counts.
struct Block {
    const char* name;
    int octets;
};
std::vector<Block> ReadBlocks() {
    return {{"DimTolMain", DimToleranceBlock.GetNbOctets()},
            {"DimTolDual", DimToleranceBlock.GetNbOctets()},
            {"DimValCompMain", DimValueComponentBlock.GetNbOctets()},
            {"DimValCompDual", DimValueComponentBlock.GetNbOctets()},
            {kChamferBlock, DimChamfValueBlock.GetNbOctets()},
            {"DimValStyle", DimValueStyleBlock.GetNbOctets()}};
}

// Every stored octet of those blocks (-1 for a block the value does not hold), in order.
std::vector<int> Octets(KyrIEarlySpec* early) {
    std::vector<int> octets;
    for (const Block& block : ReadBlocks()) {
        if (!early->HasBlock(block.name) || FAILED(early->SelectBlock(block.name))) {
            octets.push_back(-1);
            continue;
        }
        for (int slot = 1; slot <= block.octets; ++slot) octets.push_back(early->GetOctet(slot));
    }
    return octets;
}

void SetOctet(KyrIEarlySpec* early, const char* block, int slot, uint8_t value) {
    if (!early->HasBlock(block)) FUZZ_REQUIRE(SUCCEEDED(early->CreateBlock("BasicEasy", block, 1024, 1, 0)));
    FUZZ_REQUIRE(early->SelectBlock(block) == S_OK && early->SetOctet(value, slot) == S_OK);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    AttachDimensionContracts();
    KyrSpecOwnerStandIn::Attach("DrwDimension");
    FuzzInput input(data, size);
    const uint8_t setup = input.Take<uint8_t>();
    const uint8_t tolerancesAdded = input.Take<uint8_t>() % 8, formatsAdded = input.Take<uint8_t>() % 8;
    const uint8_t dualDisplay = input.Take<uint8_t>();
    uint8_t positions[6];  // main tolerance, main format, dual tolerance, dual format, chamfer main, chamfer dual
    for (uint8_t& position : positions) position = input.Take<uint8_t>();
    const bool chamfer = setup & 1, chamferBlock = setup & 2, givenStandard = setup & 4, paste = setup & 8;

    // The drawing's standard with the input's descriptions added.
    KyrIAnnotationStandard_var standard(s.drawing.LegacyContainer().get());
    FUZZ_REQUIRE(standard);
    for (int i = 0; i < formatsAdded; ++i) {
        KyrDrwNumDispDescr description;
        FillNumDisp(description, ("NUM.FUZZ" + std::to_string(i)).c_str());
        standard->AddDescription(&description);
    }
    for (int i = 0; i < tolerancesAdded; ++i) {
        KyrDrwTolerDescr description;
        FillToler(description, ("TOL.FUZZ" + std::to_string(i)).c_str());
        standard->AddDescription(&description);
    }
    const int tolerances = standard->GetDescriptionCount("TOLERANCE");
    const int formats = standard->GetDescriptionCount("NUMERICAL_DISPLAY");

    TestDimension dimension = DimensionBuilder::NewDimension(s.drawing);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    KyrIAnnDimensionModel_var attributes(dimension.feature.get());
    FUZZ_REQUIRE(object && attributes && object->GetValue());
    attributes->SetDimType(chamfer ? kChamfer : (setup >> 4) % kChamfer);
    KyrIEarlySpec* value = dimension.valueEarly.get();
    SetOctet(value, "DimValStyle", DimValueStyleBlock.DualValueDisplay().SlotIndex, dualDisplay);
    const int toleranceSlot = DimToleranceBlock.NoDescr().SlotIndex;
    const int formatSlot = DimValueComponentBlock.NumDescrFmt().SlotIndex;
    SetOctet(value, "DimTolMain", toleranceSlot, positions[0]);
    SetOctet(value, "DimValCompMain", formatSlot, positions[1]);
    SetOctet(value, "DimTolDual", toleranceSlot, positions[2]);
    SetOctet(value, "DimValCompDual", formatSlot, positions[3]);
    if (chamferBlock) {
        SetOctet(value, kChamferBlock, DimChamfValueBlock.MainNumDescrFmt().SlotIndex, positions[4]);
        SetOctet(value, kChamferBlock, DimChamfValueBlock.DualNumDescrFmt().SlotIndex, positions[5]);
    }

    const bool chamferHeld = value->HasBlock(kChamferBlock) != 0;

    // What the check must answer: each part in order, tolerance, format, then the chamfer's format; a chamfer
    // without its format block is reported and its format not read.
    const bool dual = object->GetValue()->GetDualValueDisplay() != 0;
    int reports = 0;
    auto partFails = [&](bool isDual) {
        const uint8_t* p = positions + (isDual ? 2 : 0);
        if (p[0] > tolerances || p[1] > formats) return true;
        if (!chamfer) return false;
        if (!chamferHeld) {
            ++reports;
            return false;
        }
        return positions[isDual ? 5 : 4] > formats;
    };
    const bool fails = partFails(false) || (dual && partFails(true));

    const std::vector<int> stored = Octets(value);
    KyrCheckJournalClear();
    const HRESULT checked = KyrDrwDimCCPServices::CheckDescriptions(dimension.feature.get(),
                                                                    givenStandard ? standard.get() : nullptr);
    FUZZ_REQUIRE(checked == (fails ? E_FAIL : S_OK));
    FUZZ_REQUIRE(KyrCheckJournal().size() == static_cast<size_t>(reports));
    for (const KyrCheckRecord& report : KyrCheckJournal()) FUZZ_REQUIRE(report.kind == "BOOL IS FALSE");
    FUZZ_REQUIRE(Octets(value) == stored);

    if (paste) {
        KyrIView_var target = KyrAdopt(s.drawing.sheet->CreateView("target"));
        KyrISpecObject_var onto(target.get());
        KyrIDrwElement_var element(dimension.feature.get());
        FUZZ_REQUIRE(element && onto);
        KyrDibVisuEventsToolbox::ClearRecords();
        const bool raised = PasteRaises(element.get(), onto);
        FUZZ_REQUIRE(raised == fails);
        bool announced = false;
        for (KyrBaseUnknown* created : KyrDibVisuEventsToolbox::Created())
            announced = announced || created == dimension.feature->GetImpl();
        FUZZ_REQUIRE(announced == !fails);
        if (fails) FUZZ_REQUIRE(Octets(value) == stored);
    }
    KyrCheckJournalClear();
    return 0;
}
