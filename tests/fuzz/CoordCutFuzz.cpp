// The sub-texts of the host's coordinate dimension over a stored text the library did not write (any bytes, line
// feeds anywhere, none or many), read through the ranges they are handed out as. Sub-texts 1 and 2 are the first
// two lines without their line feed; sub-text 3 is the third line and the line feed that ends it, if any; the
// text begins with the three joined by their line feeds, as far as it has them; nothing is reported and no
// component is left behind.
#include <string>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDrwCoordDimension.h"
#include "KyrIDrwText.h"
#include "TestAnnotations.h"

namespace {
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const KyrUnicodeString stored(input.Bytes(4096));
        // The stored text as its characters read it (a byte that is no character reads as U+FFFD).
        const std::string text = stored.SubString(0, stored.GetLengthInChar()).str();

        TestDrawing drawing("Fuzz");
        TestAnnotations annotations(drawing);
        KyrISpecObject_var coord = annotations.Make("DftCoordDimension", KyrStandInCoordDimension);
        FUZZ_REQUIRE(coord);
        KyrIDrwText_var drwText(coord.get());
        FUZZ_REQUIRE(drwText);
        FUZZ_REQUIRE(drwText->SetStringAt(stored, 0, 0) == S_OK);
        KyrIDrwCoordDimension_var dimension(coord.get());
        FUZZ_REQUIRE(dimension);

        const long live = KyrBaseUnknown::LiveCount();
        std::string lines[3];
        for (int index = 1; index <= 3; ++index) {
            KyrIDrwSubText_var subText = dimension->GetSubText(index);
            FUZZ_REQUIRE(subText);
            lines[index - 1] = subText->GetText(0).str();
        }
        FUZZ_REQUIRE(KyrBaseUnknown::LiveCount() == live);
        FUZZ_REQUIRE(KyrCheckJournal().empty());

        FUZZ_REQUIRE(lines[0].find('\n') == std::string::npos);
        FUZZ_REQUIRE(lines[1].find('\n') == std::string::npos);
        const size_t feed = lines[2].find('\n');
        FUZZ_REQUIRE(feed == std::string::npos || feed + 1 == lines[2].size());
        const size_t first = text.find('\n');
        if (first == std::string::npos) {
            FUZZ_REQUIRE(lines[0] == text && lines[1].empty() && lines[2].empty());
        } else {
            std::string joined = lines[0] + "\n" + lines[1];
            FUZZ_REQUIRE(StartsWith(text, joined));
            if (text.size() > joined.size()) {
                // A second line feed follows the second line.
                FUZZ_REQUIRE(text[joined.size()] == '\n');
                joined += "\n" + lines[2];
                FUZZ_REQUIRE(StartsWith(text, joined));
                // The third line ends at a line feed it takes, or at the end of the text.
                FUZZ_REQUIRE(feed != std::string::npos || joined.size() == text.size() || text[joined.size()] == '\n');
                FUZZ_REQUIRE(feed == std::string::npos || joined.size() == text.size() ||
                             text[joined.size() - 1] == '\n');
            } else {
                FUZZ_REQUIRE(lines[2].empty());
            }
        }
    }
    return 0;
}
