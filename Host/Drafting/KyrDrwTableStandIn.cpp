/*
 * Plays a drafting table from a contents record kept per table feature in the session. Attach
 * registers the class for "DrwTable", and the interface methods then read and write the record
 * that Of finds for the feature. Row and column numbers start at 1 and are turned into vector
 * indices at each access. Scripted statuses in the record make chosen calls fail. Resize keeps the
 * four vectors in step, which the range checks rely on.
 */
#include "KyrDrwTableStandIn.h"

#include <algorithm>
#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwTableStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwTables : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwTableContents> tables;
};

bool Inside(const std::vector<float>& sizes, int i) {
    // With three sizes, 1 to 3 pass while 0 and 4 do not; a negative number is stopped before it
    // could be cast to size_t.
    return i >= 1 && i <= static_cast<int>(sizes.size());
}
}  // namespace

void KyrDrwTableContents::Resize(int rowCount, int columnCount, float height, float width) {
    // Only added rows take the given height; rows already there keep theirs. The same goes for the
    // columns and their width.
    rows.resize(static_cast<size_t>(rowCount), height);
    columns.resize(static_cast<size_t>(columnCount), width);
    cells.resize(static_cast<size_t>(rowCount));
    texts.resize(static_cast<size_t>(rowCount));
    for (size_t r = 0; r < cells.size(); ++r) {
        // The missing cells must be made before the resize below, which would otherwise fill the
        // row with null pointers; after this loop it can only cut. Going from 2 by 3 to 3 by 2,
        // rows 1 and 2 lose their third cell and row 3 receives two new ones.
        while (cells[r].size() < static_cast<size_t>(columnCount))
            cells[r].push_back(KyrAdopt(new KyrDrwAnnotationStandIn));
        cells[r].resize(static_cast<size_t>(columnCount));
        texts[r].resize(static_cast<size_t>(columnCount));
    }
}

KyrDrwAnnotationBehaviour& KyrDrwTableContents::Cell(int row, int column) {
    // No range check: the row and column must already exist through Resize or SetCellString.
    return KyrDrwAnnotationStandIn::Of(cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)]);
}

HRESULT KyrDrwTableStandIn::Attach() {
    return KyrDictionary::AttachFake(
        "DrwTable", KyrIDrwTable::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrDrwTableStandIn); },
        &KyrCastTo<KyrIDrwTable, KyrDrwTableStandIn>);
}

KyrDrwTableContents& KyrDrwTableStandIn::Of(KyrBaseUnknown* table) {
    // Creates an empty record on first use. A null table has a record too, a single one shared by
    // all null calls.
    return KyrHostSession::State<KyrDrwTables>().tables[table ? table->GetImpl() : nullptr];
}

HRESULT KyrDrwTableStandIn::GetNbRow(int& rows) {
    // The count is written even when countStatus is a failure.
    rows = static_cast<int>(Contents().rows.size());
    return Contents().countStatus;
}
HRESULT KyrDrwTableStandIn::GetNbColumn(int& columns) {
    columns = static_cast<int>(Contents().columns.size());
    return Contents().countStatus;
}
HRESULT KyrDrwTableStandIn::GetRowSize(int row, float& height) {
    if (!Inside(Contents().rows, row)) return E_INVALIDARG;
    height = Contents().rows[static_cast<size_t>(row - 1)];
    return S_OK;
}
HRESULT KyrDrwTableStandIn::SetRowSize(float height, int row, int) {
    if (!Inside(Contents().rows, row)) return E_INVALIDARG;
    // The range is checked before the scripted failure, so a wrong row gives E_INVALIDARG whatever
    // setRowStatus says. On either failure the old height stays.
    if (FAILED(Contents().setRowStatus)) return Contents().setRowStatus;
    Contents().rows[static_cast<size_t>(row - 1)] = height;
    return S_OK;
}
HRESULT KyrDrwTableStandIn::GetColumnSize(int column, float& width) {
    if (!Inside(Contents().columns, column)) return E_INVALIDARG;
    width = Contents().columns[static_cast<size_t>(column - 1)];
    return S_OK;
}
HRESULT KyrDrwTableStandIn::SetColumnSize(float width, int column, int) {
    if (!Inside(Contents().columns, column)) return E_INVALIDARG;
    if (FAILED(Contents().setColumnStatus)) return Contents().setColumnStatus;
    Contents().columns[static_cast<size_t>(column - 1)] = width;
    return S_OK;
}
HRESULT KyrDrwTableStandIn::GetTableSizes(float& first, float& second) {
    first = Contents().first;
    second = Contents().second;
    return Contents().sizesStatus;
}
HRESULT KyrDrwTableStandIn::SetTableSizes(float first, float second) {
    if (FAILED(Contents().setSizesStatus)) return Contents().setSizesStatus;
    Contents().first = first;
    Contents().second = second;
    return S_OK;
}
HRESULT KyrDrwTableStandIn::GetCellText(int row, int column, KyrIDrwTextProperties_var& text) {
    // Reset first, so a cell out of range leaves the caller with null and not with an earlier
    // cell's text.
    text = nullptr;
    // The check looks at rows and columns but the access goes to cells, so a table must be sized
    // through Resize and not by filling rows and columns alone.
    if (!Inside(Contents().rows, row) || !Inside(Contents().columns, column)) return E_INVALIDARG;
    text = static_cast<KyrIDrwTextProperties*>(
        Contents().cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)].get());
    return S_OK;
}
HRESULT KyrDrwTableStandIn::SetCellString(int row, int column, const KyrUnicodeString& text) {
    if (row < 1 || column < 1) return E_INVALIDARG;
    KyrDrwTableContents& contents = Contents();
    // Writing outside the table enlarges it, and the maximum keeps it from shrinking. In a 2 by 2
    // table, writing to row 4, column 1 calls Resize(4, 2): rows 3 and 4 appear with height 0 and
    // the existing sizes stay.
    contents.Resize(std::max(row, static_cast<int>(contents.rows.size())),
                    std::max(column, static_cast<int>(contents.columns.size())));
    contents.texts[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = text;
    return S_OK;
}
HRESULT KyrDrwTableStandIn::GetCellString(int row, int column, KyrUnicodeString& text) {
    if (!Inside(Contents().rows, row) || !Inside(Contents().columns, column)) return E_INVALIDARG;
    text = Contents().texts[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    return S_OK;
}

HRESULT KyrDrwTableStandIn::GetContentManagers(KyrListValKyrBaseUnknown_var& managers) {
    managers.Append(Contents().managers);
    return S_OK;
}

HRESULT KyrDrwTableStandIn::GetHeldObjects(KyrListValKyrBaseUnknown_var& objects) {
    if (FAILED(Contents().heldStatus)) return Contents().heldStatus;
    objects.Append(Contents().held);
    // Returns the scripted status and not S_OK, so a success code other than S_OK reaches the
    // caller along with the objects.
    return Contents().heldStatus;
}
