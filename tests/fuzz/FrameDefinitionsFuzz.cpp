// The custom frames of two standards across a change of standard: frame names of any bytes (repeated ones too),
// types of any value and dimensions of any double (NaN included), some unreadable, loaded, matched and applied to
// an annotation of any frame type and name. The dictionaries hold what read and one reference each, the matching
// names frames of the position's type, the comparison is symmetric, an annotation takes its position's name or
// keeps its own, and everything loaded is given back.
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDftFrameDictionary.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDrwStandard.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "KyrDrwStandardAnnData.h"

namespace {
// Frames of a standard's script from the input: count, then per frame a name, a type, a second integer, six
// doubles and whether its data read fails.
void TakeFrames(FuzzInput& input, KyrDrwStandardAnnDataScript& script) {
    const int count = input.Take<uint8_t>() % 12;
    for (int i = 0; i < count; ++i) {
        KyrDrwStandardFrame frame;
        // A name reaches the host as a text, which ends at its first zero byte.
        frame.name = input.Piece().c_str();
        const uint8_t typeByte = input.Take<uint8_t>();
        frame.type = typeByte < 240 ? typeByte % 80 : input.Take<int32_t>();
        frame.second = input.Take<int8_t>();
        for (double& d : frame.d) {
            const uint8_t pick = input.Take<uint8_t>();
            d = pick < 128 ? (pick % 16) * 0.5 : input.Take<double>();
        }
        frame.status = input.Take<uint8_t>() % 8 == 0 ? E_FAIL : S_OK;
        script.frames.push_back(frame);
    }
    script.frameListStatus = input.Take<uint8_t>() % 16 == 0 ? E_FAIL : S_OK;
}

// What the standard's script lets a loading keep: the first readable frame of each name.
std::set<std::string> Loadable(const KyrDrwStandardAnnDataScript& script) {
    std::set<std::string> names;
    if (FAILED(script.frameListStatus)) return names;
    std::set<std::string> seen;
    for (const KyrDrwStandardFrame& frame : script.frames) {
        // The data query answers the first frame of a name.
        if (!seen.insert(frame.name).second) continue;
        if (SUCCEEDED(frame.status)) names.insert(frame.name);
    }
    return names;
}

void CheckDictionary(const KyrDftFrameDictionary& dictionary, const KyrDrwStandardAnnDataScript& script) {
    const std::set<std::string> expected = Loadable(script);
    FUZZ_REQUIRE(dictionary.Size() == static_cast<int>(expected.size()));
    for (int i = 1; i <= dictionary.Size(); ++i) {
        KyrDftFrameDefData* frame = dictionary.Get(i);
        FUZZ_REQUIRE(frame && expected.count(frame->GetName().ConvertToChar()));
        FUZZ_REQUIRE(dictionary.Locate(frame->GetName()) == frame);
        FUZZ_REQUIRE(frame->GetRefCount() == 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        KyrDrwAnnotationStandIn::Attach("FuzzFramedText", KyrStandInAnnotation | KyrStandInTextProperties);
        TestDrawing drawing("Fuzz");
        TestStandard("ISO").ApplyTo(drawing);
        KyrIDftAnnDataFromStd_var data(KyrAdopt(drawing.drawing->GetStandard()).get());
        FUZZ_REQUIRE(data);
        KyrDrwStandardAnnDataScript previousScript, nextScript;
        TakeFrames(input, previousScript);
        TakeFrames(input, nextScript);

        KyrISpecObject_var text = drawing.MakeFeature("FuzzFramedText");
        KyrDrwAnnotationBehaviour& record = KyrDrwAnnotationStandIn::Of(text.get());
        KyrIDrwAnnotation_var annotation(text.get());
        KyrDftFrameDictionary previous, next;
        KyrDrwStandardAnnData::Script("ISO") = previousScript;
        LoadFrameDefinitions(data, previous);
        KyrDrwStandardAnnData::Script("ISO") = nextScript;
        LoadFrameDefinitions(data, next);
        CheckDictionary(previous, previousScript);
        CheckDictionary(next, nextScript);

        for (int i = 1; i <= previous.Size(); ++i)
            for (int j = 1; j <= next.Size(); ++j)
                FUZZ_REQUIRE(SameFrameGeometry(previous.Get(i), next.Get(j)) ==
                             SameFrameGeometry(next.Get(j), previous.Get(i)));

        KyrDftFrameRenaming renaming;
        KyrListValKyrUnicodeString names;
        MatchFrameDefinitions(previous, next, renaming, names);
        FUZZ_REQUIRE(names.Size() == previous.Size());
        for (const auto& entry : renaming) {
            KyrDftFrameDefData* old = previous.Locate(entry.first.c_str());
            FUZZ_REQUIRE(old && old->GetType() > 50);
            if (entry.second.GetLengthInChar() > 0) {
                KyrDftFrameDefData* matched = next.Locate(entry.second);
                FUZZ_REQUIRE(matched && matched->GetType() == old->GetType());
            }
        }
        for (int k = 1; k <= names.Size(); ++k) {
            if (names[k].GetLengthInChar() == 0) continue;
            KyrDftFrameDefData* matched = next.Locate(names[k]);
            FUZZ_REQUIRE(matched && matched->GetType() == 50 + k);
        }

        record.frameType = input.Take<uint8_t>() < 200 ? 40 + input.Take<uint8_t>() % 30 : input.Take<int32_t>();
        record.frameName = input.Piece().c_str();
        const std::string before = record.frameName.ConvertToChar();
        UpdateAnnotationFrame(annotation, renaming, names, next);
        const std::string after = record.frameName.ConvertToChar();
        // Widened: a frame type near the bottom of int would overflow.
        const long long k = static_cast<long long>(record.frameType) - 50;
        if (after != before)
            FUZZ_REQUIRE(k >= 1 && k <= names.Size() && after == names[k].ConvertToChar() && !before.empty());

        // Each definition held only by its dictionary goes with it.
        const long live = KyrBaseUnknown::LiveCount();
        const long held = previous.Size() + next.Size();
        previous.ReleaseAll();
        next.ReleaseAll();
        FUZZ_REQUIRE(previous.Size() == 0 && next.Size() == 0);
        FUZZ_REQUIRE(KyrBaseUnknown::LiveCount() == live - held);
    }
    return 0;
}
