// A sheet of a drawing: its views.
#pragma once
#include "KyrIDrawing.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrISheet;

class KyrIView;

class KyrISheet : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual KyrUnicodeString GetSheetName() = 0;
    // The drawing of the sheet; caller's reference, null once the sheet has left it.
    virtual KyrIDrawing* GetDrawing() = 0;
    virtual int GetViewCount() = 0;
    // The view at a position 1..count; caller's reference, null outside.
    virtual KyrIView* GetView(int position) = 0;
    // A new view of the sheet at scale 1 on the sheet's origin; caller's reference, null for a null name.
    virtual KyrIView* CreateView(const char* name) = 0;
    // The detail query: whether the sheet is a detail sheet (holding the drawing's detail templates); a failure
    // when the sheet cannot tell.
    virtual HRESULT IsDetailSheet(unsigned char& detail) = 0;
    // The main view: the first of the sheet's views; caller's reference, null for a sheet without views.
    virtual KyrIView* GetMainView() = 0;
    // The view the user works in (the first until another is made current); caller's reference, null without
    // views.
    virtual KyrIView* GetCurrentView() = 0;
    // The scale of the sheet; 1 unless the sheet knows another.
    virtual double GetScale() { return 1.0; }
};
typedef KyrSmartPtr<KyrISheet> KyrISheet_var;
