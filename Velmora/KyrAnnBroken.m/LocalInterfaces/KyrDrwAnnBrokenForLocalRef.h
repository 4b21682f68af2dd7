// Annotation breaks copied as local references: the copy gets its own legacy element, or none rather than its
// source's.
#pragma once
#include "KyrIDrwForLocalRef.h"

class KyrDrwAnnBrokenForLocalRef : public KyrIDrwForLocalRef {
    KyrDeclareClass;

public:
    HRESULT AdjustForLocalRef() override;
};
