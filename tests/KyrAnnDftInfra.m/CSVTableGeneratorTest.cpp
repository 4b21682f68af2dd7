// Tables read from comma-separated files into a view: fields, quotes, unreadable and malformed files, file names
// taken as they are, and the read table's move.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <fstream>
#include <unistd.h>

#include "KyrAnnCSVTableGenerator.h"
#include "KyrDrwCSVTableGenerator.h"
#include "KyrDrwTableStandIn.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwTable.h"
#include "TestAnnotations.h"
#include "VelmoraTest.h"

namespace {
// The file name that check reports carry. Checks() compares it as a whole string, so a report
// raised from another source file makes the expectation fail.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwCSVTableGenerator";
typedef KyrDrwCSVTableGenerator Generator;
}  // namespace

// Each test gets its own directory and a new drawing. Write puts the bytes on disk, Read runs the
// generator on that path and the drawing's view, Tables lists what the view then holds and Text
// reads one cell back. The tests therefore judge the reader by the tables left in the view, and
// not just by its answer.
class CSVTableGeneratorTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The process id in the name keeps two test processes running at once from writing into,
        // or removing, the same directory.
        directory = std::filesystem::path(testing::TempDir()) / ("csv-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        drawing = std::make_unique<TestDrawing>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // table double.
        ASSERT_EQ(S_OK, KyrDrwTableStandIn::Attach());
    }
    void TearDown() override {
        // Released before the base class tears down, in the reverse order of SetUp.
        drawing.reset();
        std::filesystem::remove_all(directory);
        VelmoraTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& content) {
        std::filesystem::path file = directory / name;
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them. The stream is a
        // temporary: it is flushed and closed at the end of this statement, before the path is
        // handed out.
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    // The list counts from 1: tables[1] is the first table and tables[tables.Size()] the latest
    // one added.
    KyrListValKyrBaseUnknown_var Tables() {
        KyrListValKyrBaseUnknown_var tables;
        drawing->view->ListComponents(&IID_KyrIDrwTable, tables);
        return tables;
    }
    HRESULT Read(const std::string& path, Generator::csvFileParsingStatus& status) {
        // The position (5, 6) is not checked again afterwards, but the 2.5 is: it comes back as
        // the font size of the cells.
        return Generator::CreateTableFromCSVFile(KyrBaseUnknown_var(drawing->view.get()), KyrMathPoint2D(5, 6), 2.5,
                                                 KyrUnicodeString(path), status);
    }
    // Rows and columns count from 1, so the header's first field is (1, 1).
    static std::string Text(KyrBaseUnknown* table, int row, int column) {
        KyrUnicodeString text;
        KyrIDrwTable_var(table)->GetCellString(row, column, text);
        return text.ConvertToUTF8();
    }
    std::filesystem::path directory;
    std::unique_ptr<TestDrawing> drawing;
};

TEST_F(CSVTableGeneratorTest, AFileIsReadIntoATableOfTheView) {
    // Starts on a value the call must replace, so csvParsed below can only come from the reader.
    Generator::csvFileParsingStatus status = Generator::csvTooLarge;
    // Five line feeds make four rows, because the one between "hi" and "there" lies inside quotes
    // and stays in its field. The content also mixes a "\r\n" ending with "\n" ones, puts a comma
    // inside quotes, doubles a quote to mean one, and ends with a row of a single field.
    std::string path = Write("parts.csv", "Item,Qty,Note\r\n1,4,\"bolt, M6\"\n2,2,\"say \"\"hi\"\"\nthere\"\n3\n");
    EXPECT_EQ(S_OK, Read(path, status));
    EXPECT_EQ(Generator::csvParsed, status);
    auto tables = Tables();
    ASSERT_EQ(1, tables.Size());
    KyrBaseUnknown* table = tables[1];
    int rows = 0, columns = 0;
    KyrIDrwTable_var(table)->GetNbRow(rows);
    KyrIDrwTable_var(table)->GetNbColumn(columns);
    EXPECT_EQ(4, rows);
    EXPECT_EQ(3, columns);
    EXPECT_EQ("Item", Text(table, 1, 1));
    EXPECT_EQ("bolt, M6", Text(table, 2, 3));
    EXPECT_EQ("say \"hi\"\nthere", Text(table, 3, 3));
    EXPECT_EQ("3", Text(table, 4, 1));
    // The last row has one field where the header has three, so its remaining cells exist and read
    // as empty.
    EXPECT_EQ("", Text(table, 4, 2));
    EXPECT_DOUBLE_EQ(2.5, KyrDrwTableStandIn::Of(table).Cell(1, 1).fontSize);
    // The form without a status answers the same.
    EXPECT_EQ(S_OK, Generator::CreateTableFromCSVFile(KyrBaseUnknown_var(drawing->view.get()), KyrMathPoint2D(), 0,
                                                      KyrUnicodeString(path)));
    // The same file read again adds a second table and does not replace the first.
    EXPECT_EQ(2, Tables().Size());
}

TEST_F(CSVTableGeneratorTest, FilesThatCannotBeReadMakeNoTable) {
    // A row with a null name writes no file, and its path then points at a file that does not
    // exist.
    struct Row {
        const char* name;
        const char* content;
        Generator::csvFileParsingStatus status;
    };
    // The quote opened before b is still open when the file ends.
    const Row rows[] = {{"open-quote.csv", "a,\"b\n", Generator::csvMalformed},
                        {"empty.csv", "", Generator::csvEmpty},
                        {nullptr, nullptr, Generator::csvUnreadable}};
    for (const Row& row : rows) {
        std::string path = row.name ? Write(row.name, row.content) : (directory / "missing.csv").string();
        SCOPED_TRACE(path);
        // No row expects csvParsed, so a status left untouched would fail the comparison.
        Generator::csvFileParsingStatus status = Generator::csvParsed;
        EXPECT_EQ(E_FAIL, Read(path, status));
        EXPECT_EQ(row.status, status);
    }
    // One line feed more than kMaxRows. Too many rows count as csvMalformed, not as csvTooLarge.
    std::string wide(KyrAnnCSVTableGenerator::kMaxRows + 1, '\n');
    Generator::csvFileParsingStatus status = Generator::csvParsed;
    EXPECT_EQ(E_FAIL, Read(Write("rows.csv", wide), status));
    EXPECT_EQ(Generator::csvMalformed, status);
    // Covers all four failed reads at once, since they share one view.
    EXPECT_EQ(0, Tables().Size());
}

TEST_F(CSVTableGeneratorTest, AFileNameWithShellCharactersIsTakenAsItIs) {
    // A POSIX file name may hold any byte but a slash and the null, so this is a valid name.
    // Handed to a shell it would run two touch commands, pipe and expand wildcards.
    const std::string name = "t$(touch pwned);`touch pwned2`|*?.csv";
    std::string path = Write(name, "x,y\n");
    Generator::csvFileParsingStatus status = Generator::csvTooLarge;
    EXPECT_EQ(S_OK, Read(path, status));
    EXPECT_EQ(Generator::csvParsed, status);
    EXPECT_EQ("y", Text(Tables()[1], 1, 2));
    // A touch with a relative name would write into the working directory, hence the look there as
    // well as in the test's own directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(directory / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(CSVTableGeneratorTest, ANullViewLeavesTheStatusAlone) {
    Generator::csvFileParsingStatus status = Generator::csvEmpty;
    // The file written here is readable, which leaves the null view as the sole cause of the
    // answer.
    EXPECT_EQ(E_UNEXPECTED, Generator::CreateTableFromCSVFile(nullptr, KyrMathPoint2D(), 1,
                                                              KyrUnicodeString(Write("a.csv", "a\n")), status));
    EXPECT_EQ(Generator::csvEmpty, status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(CSVTableGeneratorTest, ATableReadFromAFileFollowsTheExplodeAsItsScaleModeSays) {
    TestAnnotations annotations(*drawing);
    // Gives the tables annotation, property and text property behaviour, so that the loop can
    // script their scale mode.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(
                        "DrwTable", KyrStandInAnnotation | KyrStandInProperties | KyrStandInTextProperties));
    struct Row {
        HRESULT status;
        int mode;
        float height;
    };
    // The move below doubles everything. Status S_OK with mode 0 keeps the row height 10 and the
    // font 2.5. Mode 0 under another status, or mode 1, gives 20 and 5.0: the mode counts only
    // when its status is S_OK.
    for (const Row& row : {Row{S_OK, 0, 10.0f}, Row{HRESULT(0x00040202), 0, 20.0f}, Row{S_OK, 1, 20.0f}}) {
        Generator::csvFileParsingStatus status;
        ASSERT_EQ(S_OK, Read(Write("t.csv", "a,b\nc,d\n"), status));
        auto tables = Tables();
        // The passes share one drawing, so tables pile up and the one just read is the last.
        KyrBaseUnknown* table = tables[tables.Size()];
        TestAnnotations::Of(table).scaleModeStatus = row.status;
        TestAnnotations::Of(table).scaleMode = row.mode;
        // EquivMove must answer S_OK although the wrapped answer is E_NOTIMPL, so merely passing
        // that answer on would fail.
        TestAnnotations::Of(table).wrappedStatus = E_NOTIMPL;
        // A scaling by 2 on both axes, without translation.
        const double c[6] = {2, 0, 0, 2, 0, 0};
        EXPECT_EQ(S_OK, KyrIDftEquivMatrixForExplode_var(table)->EquivMove(KyrMathTransformation2D(c)));
        EXPECT_FLOAT_EQ(row.height, KyrDrwTableStandIn::Of(table).rows[0]);
        EXPECT_DOUBLE_EQ(row.height == 10.0f ? 2.5 : 5.0, KyrDrwTableStandIn::Of(table).Cell(2, 2).fontSize);
    }
}

TEST_F(CSVTableGeneratorTest, ANonFinitePositionOrValueMakesNoTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y, value;
    } cases[] = {{nan, 6, 2.5}, {5, nan, 2.5}, {inf, 6, 2.5}, {5, -inf, 2.5}, {5, 6, nan}, {5, 6, inf}, {5, 6, -inf}};
    const std::string path = Write("parts.csv", "Item,Qty\n1,4\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.value);
        Generator::csvFileParsingStatus status = Generator::csvEmpty;
        EXPECT_EQ(E_INVALIDARG,
                  Generator::CreateTableFromCSVFile(KyrBaseUnknown_var(drawing->view.get()), KyrMathPoint2D(c.x, c.y),
                                                    c.value, KyrUnicodeString(path), status));
        // The status keeps its starting value: the arguments are refused before the file gets a
        // verdict.
        EXPECT_EQ(Generator::csvEmpty, status);
        EXPECT_EQ(0, Tables().Size());
    }
    Generator::csvFileParsingStatus status = Generator::csvEmpty;
    // The same file with finite numbers is read, so the refusals above were not due to its
    // content.
    EXPECT_EQ(S_OK, Read(path, status));
    EXPECT_EQ(1, Tables().Size());
}
