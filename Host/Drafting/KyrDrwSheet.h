// A sheet feature of a drawing; its views are its components.
#pragma once
#include "KyrISheet.h"
#include "KyrITlvSheet.h"
#include "KyrSpecObject.h"

class KyrDrwSheet : public KyrSpecObject, public KyrISheet, public KyrITlvSheet {
    KyrDeclareClass;

public:
    explicit KyrDrwSheet(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrUnicodeString GetSheetName() override { return KyrUnicodeString(Name()); }
    KyrIDrawing* GetDrawing() override;
    int GetViewCount() override;
    KyrIView* GetView(int position) override;
    KyrIView* CreateView(const char* name) override;
    // A detail sheet ("DrwDetail") among the sheet's views; the caller's reference, null without a name.
    KyrIView* CreateDetail(const char* name);
    // A view of the 2D-layout application ("ViewTlv") among the sheet's views; the caller's reference, null without
    // a name.
    KyrIView* CreateLayoutView(const char* name);
    HRESULT IsDetailSheet(unsigned char& detail) override;
    KyrIView* GetMainView() override { return GetView(1); }
    KyrIView* GetCurrentView() override;
    // Makes the view current (null: back to the first).
    void SetCurrentView(KyrBaseUnknown* view) { _current = view; }
    // A detail sheet until set back; the detail query fails once made to.
    void SetDetailSheet(bool detail) { _detailSheet = detail; }
    void SetDetailQueryFails(bool fails) { _detailQueryFails = fails; }
    // A sheet of the 2D-layout application answers KyrITlvSheet (an ordinary sheet until set).
    void SetLayoutSheet(bool layout) { _layout = layout; }
    // The sheet's scale: 1 until set.
    double GetScale() override { return _scale; }
    void SetScale(double scale) { _scale = scale; }

private:
    KyrBaseUnknown_var _current;
    bool _layout = false;
    double _scale = 1.0;
    bool _detailSheet = false, _detailQueryFails = false;
};
