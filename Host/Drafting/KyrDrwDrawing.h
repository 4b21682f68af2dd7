// The drawing feature: held in the drawing container of a drawing document; its sheets and its standard
// ("DrwStandard", made from the drafting catalogue's startup) are its components.
#pragma once
#include "KyrIDrawing.h"
#include "KyrSpecObject.h"

class KyrDrwDrawing : public KyrSpecObject, public KyrIDrawing {
    KyrDeclareClass;

  public:
    // Makes a drawing document of the current session with its drawing container ("KyrDrwCont"), its legacy
    // annotation container ("LgcAnndCont"), the drawing and its standard. Null for a null name.
    static KyrIDrawing_var Create(const char* name);

    explicit KyrDrwDrawing(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;

    int GetSheetCount() override;
    KyrISheet* GetSheet(int position) override;
    KyrISheet* CreateSheet(const char* name) override;
    KyrBaseUnknown* GetDrawingContainer() override;
    KyrISpecObject* GetStandard() override;
    KyrISheet* GetCurrentSheet() override;
    // Makes the sheet current (null: back to the first).
    void SetCurrentSheet(KyrBaseUnknown* sheet) { _current = sheet; }

  private:
    KyrBaseUnknown_var _current;
};
