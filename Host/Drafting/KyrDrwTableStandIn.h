// The host's drafting table ("DrwTable"), attached per session: its contents are a record per table feature that
// tests set and read. Cells are text objects with their own text properties (KyrDrwAnnotationStandIn records).
#pragma once
#include <vector>

#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDrwTable.h"

struct KyrDrwTableContents {
    std::vector<float> rows, columns;  // row heights and column widths
    float first = 0.0f, second = 0.0f;
    HRESULT countStatus = S_OK, sizesStatus = S_OK;
    HRESULT setRowStatus = S_OK, setColumnStatus = S_OK, setSizesStatus = S_OK;
    std::vector<std::vector<KyrSmartPtr<KyrDrwAnnotationStandIn>>> cells;  // [row - 1][column - 1]
    std::vector<std::vector<KyrUnicodeString>> texts;
    // The managers of the contents the cells show.
    KyrListValKyrBaseUnknown_var managers;
    // The objects the table holds, and the status of their listing.
    KyrListValKyrBaseUnknown_var held;
    HRESULT heldStatus = S_OK;

    // Gives the table that many rows and columns, of that height and width.
    void Resize(int rowCount, int columnCount, float height = 0.0f, float width = 0.0f);
    // The text properties record of a cell (row and column from 1).
    KyrDrwAnnotationBehaviour& Cell(int row, int column);
};

class KyrDrwTableStandIn : public KyrIDrwTable {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrDrwTableContents& Of(KyrBaseUnknown* table);

    HRESULT GetNbRow(int& rows) override;
    HRESULT GetNbColumn(int& columns) override;
    HRESULT GetRowSize(int row, float& height) override;
    HRESULT SetRowSize(float height, int row, int mode) override;
    HRESULT GetColumnSize(int column, float& width) override;
    HRESULT SetColumnSize(float width, int column, int mode) override;
    HRESULT GetTableSizes(float& first, float& second) override;
    HRESULT SetTableSizes(float first, float second) override;
    HRESULT GetCellText(int row, int column, KyrIDrwTextProperties_var& text) override;
    HRESULT SetCellString(int row, int column, const KyrUnicodeString& text) override;
    HRESULT GetCellString(int row, int column, KyrUnicodeString& text) override;
    HRESULT GetContentManagers(KyrListValKyrBaseUnknown_var& managers) override;
    HRESULT GetHeldObjects(KyrListValKyrBaseUnknown_var& objects) override;

private:
    KyrDrwTableContents& Contents() { return Of(GetImpl()); }
};
