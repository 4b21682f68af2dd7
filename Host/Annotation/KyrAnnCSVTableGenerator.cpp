/*
 * Turns a comma-separated text file into a table feature added to a view. The file is read and
 * parsed completely before any feature is made, so an unreadable, oversized or malformed file
 * leaves the model untouched. The records then set the table's size and fill its cells, and the
 * position is applied last.
 */
#include "KyrAnnCSVTableGenerator.h"

#include <fstream>
#include <string>
#include <vector>

#include "KyrDrwTableStandIn.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIView.h"
#include "KyrOsmSUHandler.h"

namespace {
typedef std::vector<std::vector<std::string>> Records;

// Reads at most kMaxBytes + 1 bytes; false when the file cannot be opened or read.
bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // The extra byte reveals an oversized file: one of exactly kMaxBytes passes the caller's size
    // test, while a longer one fills the buffer and exceeds it.
    std::vector<char> buffer(KyrAnnCSVTableGenerator::kMaxBytes + 1);
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // A file shorter than the buffer sets the end and fail bits, so only the bad bit is taken as a
    // read error.
    if (file.bad()) return false;
    content.assign(buffer.data(), static_cast<size_t>(file.gcount()));
    return true;
}

// Splits the text in one pass, with quoted telling whether commas and line ends are plain text.
// Inside quotes a doubled quote stands for one: the line a,"b,""c""" gives the two fields a and
// b,"c".
int Parse(const std::string& text, Records& records) {
    std::vector<std::string> record;
    std::string field;
    bool quoted = false, any = false;
    // Pushes the pending field even when it is empty, so a blank line becomes a record of one
    // empty field.
    auto endRecord = [&] {
        record.push_back(field);
        field.clear();
        records.push_back(record);
        record.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\n') {
            endRecord();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so both CRLF and LF line ends work.
            field += c;
        }
        if (records.size() > static_cast<size_t>(KyrAnnCSVTableGenerator::kMaxRows) ||
            record.size() > static_cast<size_t>(KyrAnnCSVTableGenerator::kMaxColumns))
            return KyrAnnCSVTableGenerator::Malformed;
    }
    if (quoted) return KyrAnnCSVTableGenerator::Malformed;
    // Closes a last line that has no line end; after a final line end both are empty and no extra
    // record appears.
    if (!record.empty() || !field.empty()) endRecord();
    if (!any || records.empty()) return KyrAnnCSVTableGenerator::Empty;
    // Tested again because the last record may have been added after the loop's own check.
    if (records.size() > static_cast<size_t>(KyrAnnCSVTableGenerator::kMaxRows))
        return KyrAnnCSVTableGenerator::Malformed;
    return KyrAnnCSVTableGenerator::Parsed;
}
}  // namespace

HRESULT KyrAnnCSVTableGenerator::CreateTableFromCSVFile(KyrBaseUnknown* view, KyrBaseUnknown_var& table,
                                                        const KyrMathPoint2D& position, double textHeight,
                                                        const KyrUnicodeString& path, int& status) {
    KyrIView_var target(view);
    // Returns before status is written, so the caller must look at the result first.
    if (!target) return E_INVALIDARG;
    std::string content;
    if (!ReadFile(path.ConvertToUTF8(), content)) {
        status = Unreadable;
        return E_FAIL;
    }
    if (content.size() > kMaxBytes) {
        status = TooLarge;
        return E_FAIL;
    }
    Records records;
    status = Parse(content, records);
    if (status != Parsed) return E_FAIL;

    KyrISpecObject_var feature(target.get());
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrOsmSUHandler handler("DrwTable", "", "DraftCatalog.feat");
    KyrISpecObject_var made;
    if (!container || FAILED(handler.Instanciate(made, container, "")) || FAILED(target->AddComponent(made))) {
        // A feature that was made but could not be added to the view is removed again.
        if (made) made->remove(0);
        status = Unreadable;
        return E_FAIL;
    }
    size_t columns = 0;
    // The longest record sets the width: records of 3 and 1 fields give 3 columns, and the second
    // row ends with two empty cells.
    for (auto& record : records) columns = record.size() > columns ? record.size() : columns;
    KyrDrwTableContents& contents = KyrDrwTableStandIn::Of(made);
    contents.Resize(static_cast<int>(records.size()), static_cast<int>(columns), 10.0f, 20.0f);
    for (size_t r = 0; r < records.size(); ++r) {
        for (size_t c = 0; c < columns; ++c) {
            contents.texts[r][c] = KyrUnicodeString(c < records[r].size() ? records[r][c] : std::string());
            // Cell counts rows and columns from 1 while texts counts from 0, hence the added 1. A
            // text height of zero or less falls back to 3.5.
            contents.Cell(static_cast<int>(r + 1), static_cast<int>(c + 1)).fontSize =
                textHeight > 0 ? textHeight : 3.5;
        }
    }
    KyrIDrwAnnotation_var annotation(made.get());
    if (annotation) annotation->SetPosition(position.GetX(), position.GetY());
    // Set only on success; the earlier returns leave the caller's table as it was.
    table = made.get();
    return S_OK;
}
