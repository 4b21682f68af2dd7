// The main or the dual part of a dimension value: the entry to its dress-up, texts, tolerance and format.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwDimValueComponent;

class KyrIDrwDimValueComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrIDrwDimDressUp_var GetDressUp() = 0;
    virtual KyrIDrwDimText_var GetText() = 0;
    virtual int GetComponentKind() = 0;
    virtual KyrIDrwDimTolerance_var GetTolerance() = 0;
    virtual KyrIDrwDimFormat_var GetFormat(int which) = 0;
    virtual void SetComponentKind(int kind) = 0;
    virtual void GetLinkedComponent(KyrBaseUnknown_var& component) = 0;
    virtual void RemoveTolerance() = 0;
};
typedef KyrSmartPtr<KyrIDrwDimValueComponent> KyrIDrwDimValueComponent_var;
