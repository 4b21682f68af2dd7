/*
 * Scales a table when it is moved with a factor: row heights, the overall sizes, the fonts and
 * wrapping widths of the cells, and then column widths. The steps run in that order and are not
 * undone, so a refusal midway leaves the earlier ones scaled.
 */
#include "KyrEDrwTableMove.h"

#include "KyrIDrwTable.h"
#include "KyrIDrwTextProperties.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwTableMove");

KyrImplementClass(KyrEDrwTableMove, DataExtension, KyrBaseUnknown, DrwTable);

namespace {
// This is a success code, so SUCCEEDED lets it through and it needs a test of its own.
constexpr HRESULT kNoStoredValue = 0x00040202;
}  // namespace

HRESULT KyrEDrwTableMove::ApplyMoveScale(double scale, bool explode) {
    if (!KyrCheckBool(scale > 0, "")) return E_INVALIDARG;
    KyrIDrwTextProperties_var texts(GetImpl());
    if (!KyrCheckPointer(texts.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (explode) {
        int mode = 0;
        const HRESULT status = texts->GetScaleMode(mode);
        // On an explode, a stored scale mode of 0 means the table is left unscaled. A mode that
        // cannot be read, or is not stored, goes on to the scaling.
        if (SUCCEEDED(status) && status != kNoStoredValue && mode == 0) return S_OK;
    }
    KyrIDrwTable_var table(GetImpl());
    if (!KyrCheckPointer(table.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The table's sizes are single precision.
    const float factor = static_cast<float>(scale);

    int rows = 0;
    if (!KyrCheckBool(SUCCEEDED(table->GetNbRow(rows)), "")) return E_UNEXPECTED;
    for (int r = rows; r >= 1; --r) {
        float height = 0.0f;
        if (!KyrCheckBool(SUCCEEDED(table->GetRowSize(r, height)), "")) return E_UNEXPECTED;
        // A height of 0 is left alone; with a factor of 0.5 a height of 10 becomes 5.
        if (height != 0.0f && !KyrCheckBool(SUCCEEDED(table->SetRowSize(factor * height, r, 1)), ""))
            return E_UNEXPECTED;
    }

    float first = 0.0f, second = 0.0f;
    const HRESULT sizes = table->GetTableSizes(first, second);
    if (!KyrCheckBool(SUCCEEDED(sizes), "")) return E_UNEXPECTED;
    if (sizes != kNoStoredValue && (first != 0.0f || second != 0.0f) &&
        !KyrCheckBool(SUCCEEDED(table->SetTableSizes(factor * first, factor * second)), ""))
        return E_UNEXPECTED;

    int columns = 0;
    if (!KyrCheckBool(SUCCEEDED(table->GetNbRow(rows)), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(table->GetNbColumn(columns)), "")) return E_UNEXPECTED;
    // A cell that cannot be scaled keeps its sizes; the others still follow.
    for (int r = rows; r >= 1; --r) {
        for (int c = columns; c >= 1; --c) {
            KyrIDrwTextProperties_var cell;
            if (FAILED(table->GetCellText(r, c, cell)) || !cell) continue;
            double size = 0.0;
            // Cell sizes are doubles, so they take the unrounded scale and not the single
            // precision factor.
            if (SUCCEEDED(cell->GetFontSize(size))) cell->SetFontSize(size * scale);
            int wrapped = 0;
            double width = 0.0;
            if (SUCCEEDED(cell->IsWrapped(wrapped)) && wrapped == 1 && SUCCEEDED(cell->GetWrappingWidth(width)))
                cell->SetWrappingWidth(1, width * scale);
        }
    }

    if (!KyrCheckBool(SUCCEEDED(table->GetNbColumn(columns)), "")) return E_UNEXPECTED;
    for (int c = columns; c >= 1; --c) {
        float width = 0.0f;
        if (!KyrCheckBool(SUCCEEDED(table->GetColumnSize(c, width)), "")) return E_UNEXPECTED;
        if (width != 0.0f && !KyrCheckBool(SUCCEEDED(table->SetColumnSize(factor * width, c, 1)), ""))
            return E_UNEXPECTED;
    }

    int wrapped = 0;
    // The table as a whole is expected to answer E_NOTIMPL here; any other answer is reported and
    // turned into E_UNEXPECTED.
    if (texts->IsWrapped(wrapped) == E_NOTIMPL) return S_OK;
    KyrCheckBool(false, "");
    return E_UNEXPECTED;
}
