// The value component of a value subset: the entry to the dress-up, texts, tolerance and format of its part.
#pragma once
#include "KyrIDrwDimValueComponent.h"

class KyrDrwDimValueComponent : public KyrIDrwDimValueComponent {
    KyrDeclareClass;

public:
    KyrIDrwDimDressUp_var GetDressUp() override;
    KyrIDrwDimText_var GetText() override;
    int GetComponentKind() override;
    KyrIDrwDimTolerance_var GetTolerance() override;
    // The part's own format for 1; any other value a new secondary format on a chamfer dimension, else null.
    KyrIDrwDimFormat_var GetFormat(int which) override;
    void SetComponentKind(int kind) override;
    void GetLinkedComponent(KyrBaseUnknown_var& component) override;
    void RemoveTolerance() override;
};
