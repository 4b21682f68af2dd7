// A drawing: its sheets, its drawing container and its drafting standard.
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrIDrawing;

class KyrISheet;

class KyrIDrawing : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int GetSheetCount() = 0;
    // The sheet at a position 1..count; caller's reference, null outside.
    virtual KyrISheet* GetSheet(int position) = 0;
    // A new sheet of the drawing (the drawing is its father); caller's reference, null for a null name.
    virtual KyrISheet* CreateSheet(const char* name) = 0;
    // The drawing container ("KyrDrwCont"); caller's reference.
    virtual KyrBaseUnknown* GetDrawingContainer() = 0;
    // The standard feature ("DrwStandard") held by the drawing; caller's reference, null when none.
    virtual KyrISpecObject* GetStandard() = 0;
    // The sheet the user works in (the first until another is made current); caller's reference, null without
    // sheets.
    virtual KyrISheet* GetCurrentSheet() = 0;
};
typedef KyrSmartPtr<KyrIDrawing> KyrIDrawing_var;
