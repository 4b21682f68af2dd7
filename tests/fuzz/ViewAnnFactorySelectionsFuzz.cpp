// A selection array of any count (0 to 5 entries given, the count said apart from them) whose entries are
// selections, foreign picks or nulls, some carrying the 3D mark, handed with any type, switches and flags to a
// view's annotation factory, then any view-text kind to the older factory. Properties: a count outside 1 to 3 or
// a null or foreign entry within the count makes nothing at all; whatever is made is made by the road the
// switches give (the annotation road never gets a direction); no factory outlives the call; a view-text kind
// outside 0 to 7 is refused with E_INVALIDARG.
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "KyrAnnDimFactory.h"
#include "KyrIAnnFactory.h"
#include "KyrIDrwAnnotationFactory.h"
#include "KyrNewDimActivation.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class ForeignPick : public KyrAnnSelection {
public:
    int IsAKindOf(const char* className) const override { return std::string(className) == "ForeignPick"; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int count = int(input.Take<int8_t>());
        const int type = input.Take<uint8_t>() % 32;
        const int activation = input.Take<uint8_t>() % 5;
        const int slope = input.Take<uint8_t>() % 2;
        const int f1 = input.Take<uint8_t>() % 3, f2 = input.Take<uint8_t>() % 3;
        const int viewText = int(input.Take<int8_t>());
        const uint8_t given = input.Take<uint8_t>() % 6;
        std::vector<std::unique_ptr<KyrAnnSelection>> owned;
        std::vector<KyrAnnSelection*> entries;
        bool good = true;  // every entry within the count an annotation selection
        for (uint8_t i = 0; i < given; ++i) {
            const uint8_t kind = input.Take<uint8_t>();
            KyrAnnSelection* entry = nullptr;
            if (kind % 3 == 1) {
                owned.push_back(std::make_unique<KyrAnnSelection>());
                entry = owned.back().get();
            } else if (kind % 3 == 2) {
                owned.push_back(std::make_unique<ForeignPick>());
                entry = owned.back().get();
            }
            if (entry) entry->Set3DMark(kind & 4);
            entries.push_back(entry);
            if (int(i) < count && (kind % 3) != 1) good = false;
        }
        // The factory reads as many entries as the count says: the count is kept within what was given.
        const int read = count < 0 ? count : (count <= int(given) ? count : int(given));
        good = good && read >= 1 && read <= 3;
        bool marked = false;
        for (int i = 0; good && i < read; ++i) marked = marked || (f1 == 1 && entries[size_t(i)]->Has3DMark());
        const bool annotationRoad = type == 15 || activation != 0 || marked;

        KyrNewDimActivation::SetNewDimActivation(activation);
        KyrNewDimActivation::SetSlope(slope);
        TestDrawing drawing("Fuzz");
        KyrIAnnFactory_var factory(drawing.view.get());
        FUZZ_REQUIRE(factory);
        const int before = KyrSpecContainer::FromComponent(drawing.container)->FeatureCount();
        double at[2] = {1.0, 2.0};
        KyrIDrwDimDimension_var made = factory->CreateDimensionFromSelectionArray(
            KyrDrwDimType(type), entries.empty() ? nullptr : entries.data(), read, at, KyrDrwDimMeasuringMode(3),
            KyrDrwDimRepresentationMode(3), nullptr, f1, f2, false);
        FUZZ_REQUIRE(KyrAnnDimFactory::Alive() == 0);
        if (!good) {
            FUZZ_REQUIRE(!made);
            FUZZ_REQUIRE(KyrAnnDimFactory::Creations().empty());
            FUZZ_REQUIRE(KyrSpecContainer::FromComponent(drawing.container)->FeatureCount() == before);
        }
        for (const KyrAnnDimCreation& creation : KyrAnnDimFactory::Creations()) {
            FUZZ_REQUIRE(creation.direction == nullptr);
            FUZZ_REQUIRE(creation.selections == read);
        }
        if (good) FUZZ_REQUIRE(KyrAnnDimFactory::Creations().empty() != annotationRoad);

        KyrIDrwAnnotationFactory_var older(drawing.view.get());
        FUZZ_REQUIRE(older);
        KyrBaseUnknown_var text;
        const HRESULT hr = older->CreateViewText(viewText, nullptr, nullptr, text);
        if (viewText < 0 || viewText > 7) FUZZ_REQUIRE(hr == E_INVALIDARG && !text);
    }
    return 0;
}
