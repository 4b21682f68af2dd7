// A view of the 2D-layout application ("ViewTlv"): a view of the sheet with its own late type.
#pragma once
#include "KyrDrwView.h"

class KyrDrwLayoutView : public KyrDrwView {
public:
    explicit KyrDrwLayoutView(const char* name);
    static KyrMetaClass* MetaObject();
    KyrMetaClass* GetMetaObject() const override { return MetaObject(); }
};
