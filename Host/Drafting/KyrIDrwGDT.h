// A geometric tolerance frame: the annotation-component operations, then its rows. Each row has a tolerance
// type, one tolerance (value type, value text, modifier) and datum references (datum text, modifier). Rows and
// references are numbered from 1.
#pragma once
#include "KyrIDrwAnnotationComponent.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwGDT;

class KyrIDrwGDT : public virtual KyrIDrwAnnotationComponent {
    KyrDeclareInterface;

public:
    virtual int GetNbGDTRow() = 0;
    virtual int GetNbGDTReference(int row) = 0;
    virtual void SetGDTToleranceType(int row, int type) = 0;
    virtual void SetGDTTolerance(int row, int valueType, KyrUnicodeString value, int modifier) = 0;
    virtual void AddGDTReference(int row, KyrUnicodeString datum, int modifier) = 0;
    virtual void SetGDTReference(int row, int reference, const KyrUnicodeString& datum, int modifier) = 0;
    virtual void DelGDTReference(int row, int reference) = 0;
    virtual int GetGDTToleranceType(int row) = 0;
    virtual void GetGDTTolerance(int row, int& valueType, KyrUnicodeString& value, int& modifier) = 0;
    virtual void GetGDTReference(int row, int reference, KyrUnicodeString& datum, int& modifier) = 0;
};
typedef KyrSmartPtr<KyrIDrwGDT> KyrIDrwGDT_var;
