// Decoding of arbitrary selection ids, alone and through pick paths of arbitrary shape, into selection codes.
#include <vector>

#include "DecodeAnndSelection.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnDimPickDecoding.h"
#include "KyrMetaClass.h"
#include "KyrPickPath.h"

namespace {
constexpr int kHostAnswer = 77;

KyrMetaClass* MetaNamed(const char* name, KyrMetaClass* base) {
    if (KyrMetaClass* found = KyrMetaClass::Find(name)) return found;
    return KyrMetaClass::Create(name, Implementation, "KyrNull", "KyrHost", base, 0);
}

// The code a selection id stands for, from its decimal fields: kind, sub-index, two unused digits, index.
int Expected(int id) {
    if (id <= 0) return 0;
    int kind = id / 1000000, sub = id / 10000 % 100, index = id % 100;
    if (sub == 0) {
        if (kind == 2 && index >= 1 && index <= 3) return index == 1 ? 2 : index == 2 ? 200 : 202;
        if (kind == 3 && (index == 1 || index == 2)) return 30 + index;
        if (kind == 4 && index >= 1 && index <= 3) return 40 + index;
    }
    return kind;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    static KyrMetaClass* annotationRep = MetaNamed("Kyr2DAnnotationRep", nullptr);
    static KyrMetaClass* derivedRep = MetaNamed("KyrFuzzDerivedAnnotationRep", annotationRep);
    static KyrMetaClass* otherRep = MetaNamed("KyrFuzzOtherRep", nullptr);
    ann::dim::SetDecodeDimPickPathAnswer(kHostAnswer);
    KyrCheckJournalClear();

    FuzzInput input(data, size);
    int id = input.Take<int32_t>();
    FUZZ_REQUIRE(DecodeAnndSelection(id) == Expected(id));

    // The rest of the input is a path from root to leaf; each byte picks the class of one representation.
    KyrMetaClass* classes[] = {nullptr, annotationRep, derivedRep, otherRep};
    std::vector<KyrRep> reps;
    std::string shape = input.Bytes(16);
    for (char c : shape) reps.emplace_back(classes[static_cast<unsigned char>(c) % 4]);
    std::vector<KyrRep*> chain;
    for (KyrRep& rep : reps) chain.push_back(&rep);
    KyrPickPath path;
    path.SetReps(chain);
    path.SetCurrentSubElement(id);
    int calls = ann::dim::DecodeDimPickPathCalls();
    int answer = DecodeAnndSelection(&path);
    FUZZ_REQUIRE(path.InitCount() == 1);
    if (chain.size() < 2) {
        // No father to decide by: one report and the code 1.
        FUZZ_REQUIRE(answer == 1);
        FUZZ_REQUIRE(KyrCheckJournal().size() == 1);
        return 0;
    }
    FUZZ_REQUIRE(KyrCheckJournal().empty());
    KyrMetaClass* father = chain[chain.size() - 2]->GetMetaObject();
    if (!father)
        FUZZ_REQUIRE(answer == 2);
    else if (father == otherRep)
        FUZZ_REQUIRE(answer == kHostAnswer && ann::dim::DecodeDimPickPathCalls() == calls + 1);
    else
        FUZZ_REQUIRE(answer == Expected(id));
    return 0;
}
