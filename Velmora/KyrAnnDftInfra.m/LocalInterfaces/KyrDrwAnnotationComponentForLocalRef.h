// Simple texts and geometric tolerances copied as local references: they drop the legacy element they share
// with their source and rebuild their own.
#pragma once
#include "KyrIDrwForLocalRef.h"

class KyrDrwAnnotationComponentForLocalRef : public KyrIDrwForLocalRef {
    KyrDeclareClass;

public:
    HRESULT AdjustForLocalRef() override;
};
