// The stored settings a dimension object reads, as a dimension of any origin holds them: its type, the
// representation of its line, the view, symmetry and auto modes, the value side, the end symbols of a diameter
// and the representation type of a chamfer, each present or not and of any value, on a dimension that may be
// cumulated or foreshortened. The reads answer within their sets, agree with what is stored, write nothing and
// report nothing.
#include "../KyrDrwDimension.m/EarlyBlockAccess.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionObjects.h"

namespace {
// One fuzz input, decoded. Bits 0 to 7 of present say, in the order of the fields below it, which
// of them are written to the dimension; a field whose bit is clear is still read from the input
// but stored nowhere.
struct Stored {
    uint8_t present;
    int32_t type;
    uint8_t representation, view, symmetry, autoMode, side, oneSymbol;
    int32_t chamfer;
};

// The types for which a stored symmetry mode is read back. Type 20, which a dimension without a
// stored type answers, is not listed, so such a dimension must read 0 whatever its symmetry octet
// holds.
bool HasSymmetryMode(int type) {
    for (int listed : {0, 1, 4, 7, 10, 11, 12, 25, 26})
        if (type == listed) return true;
    return false;
}

// The octets of "DimStyle" the object reads, with whether each is stored.
std::vector<int> StyleOctets(const TestDimension& dimension) {
    // Run before and after the reads and compared. An unset slot gives -1, which no octet (0 to
    // 255) can equal, so a read that stored a default, even 0, in an empty slot would show as a
    // difference.
    KyrIEarlySpec* early = DimensionBlock(dimension, "DimStyle");
    std::vector<int> octets;
    for (const KyrDimEarlyAttrDescriptor* attribute :
         {&DimensionStyleBlock.ViewMode(), &DimensionStyleBlock.SymmetryMode(), &DimensionStyleBlock.AutoMode(),
          &DimensionStyleBlock.ValueSide()}) {
        const bool valued = early->IsValuated(KyrSpecKindEarlyOctet, attribute->SlotIndex);
        octets.push_back(valued ? early->GetOctet(attribute->SlotIndex) : -1);
    }
    return octets;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        Stored stored;
        // The order of these takes is the layout of the input: moving one changes what every saved
        // input means. Each value is taken whether or not its bit is set, so flipping a presence
        // bit does not shift the bytes after it.
        stored.present = input.Take<uint8_t>();
        const uint8_t flags = input.Take<uint8_t>();
        stored.type = input.Take<int32_t>();
        stored.representation = input.Take<uint8_t>();
        stored.view = input.Take<uint8_t>();
        stored.symmetry = input.Take<uint8_t>();
        stored.autoMode = input.Take<uint8_t>();
        stored.side = input.Take<uint8_t>();
        stored.oneSymbol = input.Take<uint8_t>();
        stored.chamfer = input.Take<int32_t>();
        // With present at 0x24, bits 2 and 5 are set, so only the view mode and the value side are
        // written.
        auto present = [&](int bit) { return (stored.present >> bit & 1) != 0; };

        TestDrawing drawing("Fuzz");
        TestDimensionObjects::Attach();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        if (present(0))
            DimensionBlock(dimension, "DimInst")->SetInt(stored.type, DimensionInstanceBlock.DimType().SlotIndex);
        if (present(1))
            LinesBlock(dimension, "DimLine")
                ->SetOctet(stored.representation, DimensionLineBlock.Representation().SlotIndex);
        if (present(2))
            DimensionBlock(dimension, "DimStyle")->SetOctet(stored.view, DimensionStyleBlock.ViewMode().SlotIndex);
        if (present(3))
            DimensionBlock(dimension, "DimStyle")
                ->SetOctet(stored.symmetry, DimensionStyleBlock.SymmetryMode().SlotIndex);
        if (present(4))
            DimensionBlock(dimension, "DimStyle")->SetOctet(stored.autoMode, DimensionStyleBlock.AutoMode().SlotIndex);
        if (present(5))
            DimensionBlock(dimension, "DimStyle")->SetOctet(stored.side, DimensionStyleBlock.ValueSide().SlotIndex);
        if (present(6))
            DimensionBlock(dimension, "DimInst")
                ->SetOctet(stored.oneSymbol, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
        if (present(7))
            DimensionBlock(dimension, "DimStyle")
                ->SetInt(stored.chamfer, DimensionStyleBlock.ChamferRepType().SlotIndex);
        // Independent of the presence bits: bit 0 makes the dimension cumulated, bit 1 gives it a
        // foreshortened line, and both may hold at once.
        if (flags & 1) KyrIAnnDimensionModel_var(dimension.feature.get())->SetCumulate(1);
        if (flags & 2) dimension.linesEarly->CreateBlock("BasicEasy", "FShortLine", 1024, 1, 0);

        KyrIDrwDimDimension_var object(dimension.feature.get());
        FUZZ_REQUIRE(object);
        // Taken once the setup is complete, and the journal is emptied after it, so the final two
        // checks concern the reads alone.
        const std::vector<int> before = StyleOctets(dimension);
        KyrCheckJournalClear();

        const int type = object->GetDimType();
        // A stored type comes back as it is, even negative or beyond the known types; 20 stands
        // for none stored.
        FUZZ_REQUIRE(type == (present(0) ? stored.type : 20));
        const int view = object->GetViewMode();
        // Any non-zero octet reads as 1, so a stored 7 gives 1.
        FUZZ_REQUIRE(view == (present(2) && stored.view != 0 ? 1 : 0));
        const int symmetry = object->GetSymmetryMode();
        // The symmetry octet is not reduced to a flag: 200 reads as 200 on type 4, but as 0 on
        // type 5.
        FUZZ_REQUIRE(symmetry == (HasSymmetryMode(type) && present(3) ? stored.symmetry : 0));

        // 9 lies outside the answers allowed, so a call that left its output unwritten would fail
        // the range checks below.
        unsigned char autoOffered = 9, sideOffered = 9;
        FUZZ_REQUIRE(object->IsAutoModeAvailable(autoOffered) == S_OK);
        FUZZ_REQUIRE(autoOffered <= 1);
        const HRESULT sideRule = object->IsValueSideAvailable(sideOffered);
        FUZZ_REQUIRE(sideRule == S_OK || sideRule == S_FALSE);
        // S_FALSE must come with 0, while S_OK may come with either answer.
        FUZZ_REQUIRE(sideOffered <= 1 && (sideRule == S_OK || sideOffered == 0));
        // Either condition alone, cumulated or foreshortened, withdraws both settings.
        if (flags & 3) FUZZ_REQUIRE(autoOffered == 0 && sideOffered == 0);

        int mode = 0;
        const HRESULT autoRead = object->GetAutoMode(mode);
        // Availability is decided before storage: a stored auto mode is ignored when the mode is
        // not offered. When it is offered but not stored, the read fails, yet still sets the mode
        // to 1.
        if (!autoOffered)
            FUZZ_REQUIRE(autoRead == S_FALSE && mode == 1);
        else if (present(4))
            FUZZ_REQUIRE(autoRead == S_OK && mode == stored.autoMode);
        else
            FUZZ_REQUIRE(autoRead == E_FAIL && mode == 1);

        int side = 0;
        const HRESULT sideRead = object->GetValueSide(side);
        FUZZ_REQUIRE(sideRead == (sideOffered ? S_OK : S_FALSE));
        FUZZ_REQUIRE(side == 1 || side == 2);
        // Only a stored 2 gives side 2; 0, 1, 3 or nothing stored gives 1. When the side is not
        // offered, only the range above is required.
        if (sideOffered) FUZZ_REQUIRE(side == (present(5) && stored.side == 2 ? 2 : 1));

        FUZZ_REQUIRE(StyleOctets(dimension) == before);
        // This also covers the auto mode read that answers E_FAIL: a missing value is an expected
        // answer and must not be reported.
        FUZZ_REQUIRE(KyrCheckJournal().empty());
    }
    return 0;
}
