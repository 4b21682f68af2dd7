// A drafting table: rows and columns numbered from 1, their sizes (single precision), a pair of table-wide sizes,
// and the text of each cell.
#pragma once
#include "KyrIDrwTextProperties.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwTable;

class KyrIDrwTable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetNbRow(int& rows) = 0;
    virtual HRESULT GetNbColumn(int& columns) = 0;
    virtual HRESULT GetRowSize(int row, float& height) = 0;
    virtual HRESULT SetRowSize(float height, int row, int mode) = 0;
    virtual HRESULT GetColumnSize(int column, float& width) = 0;
    virtual HRESULT SetColumnSize(float width, int column, int mode) = 0;
    // The table-wide pair of sizes; 0x00040202 when the table keeps none.
    virtual HRESULT GetTableSizes(float& first, float& second) = 0;
    virtual HRESULT SetTableSizes(float first, float second) = 0;
    // The text properties of the cell (row, column); null with a failure outside the table.
    virtual HRESULT GetCellText(int row, int column, KyrIDrwTextProperties_var& text) = 0;
    // Sets the text of the cell (row, column), growing the table as needed.
    virtual HRESULT SetCellString(int row, int column, const KyrUnicodeString& text) = 0;
    virtual HRESULT GetCellString(int row, int column, KyrUnicodeString& text) = 0;
    // Appends the managers of the contents the table's cells show.
    virtual HRESULT GetContentManagers(KyrListValKyrBaseUnknown_var& managers) = 0;
    // Appends the objects the table holds (the texts and symbols placed in its cells), in order.
    virtual HRESULT GetHeldObjects(KyrListValKyrBaseUnknown_var& objects) = 0;
};
typedef KyrSmartPtr<KyrIDrwTable> KyrIDrwTable_var;
