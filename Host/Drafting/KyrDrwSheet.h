// A sheet feature of a drawing; its views are its components.
#pragma once
#include "KyrISheet.h"
#include "KyrSpecObject.h"

class KyrDrwSheet : public KyrSpecObject, public KyrISheet {
    KyrDeclareClass;

  public:
    explicit KyrDrwSheet(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrUnicodeString GetSheetName() override { return KyrUnicodeString(Name()); }
    KyrIDrawing* GetDrawing() override;
    int GetViewCount() override;
    KyrIView* GetView(int position) override;
    KyrIView* CreateView(const char* name) override;
};
