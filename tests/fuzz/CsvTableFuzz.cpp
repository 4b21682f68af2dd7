// Arbitrary files read as comma-separated tables into a view: every input gives a table and S_OK with the parsed
// status, or no table and a failure with a status that says why; tables stay within their bounds.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "KyrAnnCSVTableGenerator.h"
#include "KyrDrwCSVTableGenerator.h"
#include "KyrDrwTableStandIn.h"
#include "KyrHostSession.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    // Built once per process and reused by every run; the process id keeps fuzzers running in
    // parallel from overwriting each other's file.
    static const std::string path = "/tmp/CsvTableFuzz-" + std::to_string(::getpid()) + ".csv";
    {
        // Truncation drops the tail of a longer earlier input, and the enclosing block closes the
        // stream, so all bytes are flushed before the reader opens the path.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Declared outside the next block so that the drawing is destroyed while the session still
    // exists.
    KyrHostSession session;
    {
        TestDrawing drawing("CsvTableFuzz");
        // The starting value is none of the four outcomes accepted below, so a call that returns
        // without setting the status fails the check.
        KyrDrwCSVTableGenerator::csvFileParsingStatus status = KyrDrwCSVTableGenerator::csvParsing;
        HRESULT hr = KyrDrwCSVTableGenerator::CreateTableFromCSVFile(KyrBaseUnknown_var(drawing.view.get()),
                                                                     KyrMathPoint2D(1, 2), 3.0,
                                                                     KyrUnicodeString(path), status);
        FUZZ_REQUIRE((hr == S_OK) == (status == KyrDrwCSVTableGenerator::csvParsed));
        FUZZ_REQUIRE(status == KyrDrwCSVTableGenerator::csvParsed || status == KyrDrwCSVTableGenerator::csvMalformed ||
                     status == KyrDrwCSVTableGenerator::csvEmpty || status == KyrDrwCSVTableGenerator::csvTooLarge);
        KyrListValKyrBaseUnknown_var components;
        drawing.view->ListComponents(nullptr, components);
        FUZZ_REQUIRE(components.Size() == (hr == S_OK ? 1 : 0));
        if (hr == S_OK) {
            // The list counts from 1, and the size check above guarantees this entry exists.
            KyrDrwTableContents& table = KyrDrwTableStandIn::Of(components[1]);
            FUZZ_REQUIRE(!table.rows.empty() && table.rows.size() <= KyrAnnCSVTableGenerator::kMaxRows);
            FUZZ_REQUIRE(!table.columns.empty() && table.columns.size() <= KyrAnnCSVTableGenerator::kMaxColumns);
            size_t bytes = 0;
            // Cell texts together may not outgrow the file: "a,b" is 3 bytes and its cells hold 2,
            // the separator making up the difference.
            for (auto& row : table.texts)
                for (auto& text : row) bytes += static_cast<size_t>(text.GetLengthInByte());
            FUZZ_REQUIRE(bytes <= size);
        }
    }
    std::remove(path.c_str());
    return 0;
}
