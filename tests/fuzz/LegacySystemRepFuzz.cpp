// The drawing of a dimension system stored in the legacy model, over any sub-element count it declares and any
// sub-element numbers it holds (existing dimensions, numbers of nothing, negative ones). A count no system holds
// (negative, or above the largest believed) gives an empty representation and one internal check, never an
// allocation of that size; any other count gives one child per declared sub-element, each an annotation
// representation; nothing stays allocated.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DDimensionsSystemRep.h"
#include "KyrCheckJournal.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcState.h"
#include "KyrModelIdentificator.h"
#include "KyrvaModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession input;
    FuzzInput bytes(data, size);
    KyrvaModel* model = input.drawing.LegacyModel();
    FUZZ_REQUIRE(model);
    KyrvaModel::SetCurrent(model);

    // The first byte picks how the count is read: small, near the largest believed (rarely: such an input draws
    // about ten thousand sub-elements), or as it comes.
    const uint8_t form = bytes.Take<uint8_t>();
    int32_t count = bytes.Take<int32_t>();
    if (form % 16 == 1) {
        count = Kyr2DDimensionsSystemRep::MaxSubElements - 2 + static_cast<int32_t>(form / 16 % 5);
    } else if (form % 2 == 0) {
        count = static_cast<int32_t>(count % 64);
    }
    const int32_t word = bytes.Take<int32_t>();

    KyrLgcElement& system = model->CreateElement(KyrLgcDimSystemType);
    const int number = system.number;
    std::vector<int> members;
    // Each held entry: an existing dimension (its number) or the raw number read.
    while (bytes.Remaining() >= 5 && members.size() < 64) {
        const uint8_t kind = bytes.Take<uint8_t>();
        const int32_t raw = bytes.Take<int32_t>();
        members.push_back(kind % 2 ? model->CreateElement(KyrLgcDimensionType).number : raw);
    }
    KyrLgcElement* stored = model->GetElement(number);
    FUZZ_REQUIRE(stored);
    stored->systemCount = count;
    stored->systemMembers = members;
    stored->systemWord = word;

    const int live = KyrGraphicPrimitive::LiveCount();
    const size_t checks = KyrCheckJournal().size();
    KyrModelIdentificator identificator(input.drawing.view.get());
    Kyr2DDimensionsSystemRep* rep =
        Kyr2DDimensionsSystemRep::CreateRep(identificator, number, Kyr2DAnnotationRep::LegacyElement, 0);
    FUZZ_REQUIRE(rep);
    const bool plausible = count >= 0 && count <= Kyr2DDimensionsSystemRep::MaxSubElements;
    FUZZ_REQUIRE(rep->GetChildren().size() == (plausible ? static_cast<size_t>(count) : 0u));
    for (KyrRep* child : rep->GetChildren()) FUZZ_REQUIRE(dynamic_cast<Kyr2DAnnotationRep*>(child));
    if (!plausible) FUZZ_REQUIRE(KyrCheckJournal().size() == checks + 1);
    FUZZ_REQUIRE(rep->GetId().GetObject() == input.drawing.view->GetImpl());
    rep->Destroy();
    FUZZ_REQUIRE(KyrGraphicPrimitive::LiveCount() == live);
    FUZZ_REQUIRE(KyrLgcState::Get().prjDepth == 0);
    return 0;
}
