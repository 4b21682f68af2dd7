// The leaders of a legacy text or tolerance frame by index, over whatever leader list a drawing of the legacy
// generation stores: none, a list defined without entries, or up to eight entries, each a leader or a feature of
// another kind, read at any index. The count is the list's size; only its positions answer, and only with a
// leader; every change of the list is refused with one report and changes nothing.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"
#include "LgcAnnotationBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        FuzzInputSession scope;
        TestDrawing& drawing = scope.drawing;
        FuzzInput input(data, size);
        const uint8_t shape = input.Take<uint8_t>();
        LgcAnnotationBuilder annotation(drawing, shape & 1 ? "DrwGDT" : "DrwSimpleText", "Annotation");
        KyrIDrwEltWithLeader_var leaders(annotation.feature.get());
        FUZZ_REQUIRE(leaders);
        const char* const list = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderList()->GetName();
        if (shape & 2) annotation.Defined(list, KyrSpecKindList, KyrSpecKindComponent);

        const int count = input.Take<uint8_t>() % 9;
        std::vector<bool> isLeader;
        for (int i = 0; i < count; ++i) {
            const bool leader = input.Take<uint8_t>() % 3 != 0;
            FUZZ_REQUIRE(leader ? annotation.AddLeader()
                                : annotation.Component(annotation.feature, list, "DrwTextStyle", true));
            isLeader.push_back(leader);
        }
        FUZZ_REQUIRE(leaders->GetNbLeader() == count);

        for (int read = 0; read < 8 && !input.Empty(); ++read) {
            const int index = input.Take<int16_t>();
            const bool inList = index >= 1 && index <= count;
            const bool leader = inList && isLeader[static_cast<size_t>(index - 1)];
            FUZZ_REQUIRE(static_cast<bool>(leaders->GetLeader(index)) == leader);
        }

        const int index = input.Take<int8_t>();
        KyrIDrwLeader_var first = leaders->GetLeader(1);
        KyrCheckJournalClear();
        leaders->AddLeader(first);
        KyrIDrwLeader_var made;
        FUZZ_REQUIRE(FAILED(leaders->AddLeader(index, KyrMathPoint2D(index, -index), KyrSymbolType(), made)));
        FUZZ_REQUIRE(!made);
        leaders->RemoveLeader(index);
        leaders->RemoveLeader(first);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 4);
        FUZZ_REQUIRE(leaders->GetNbLeader() == count);
        KyrCheckJournalClear();
    }
    return 0;
}
