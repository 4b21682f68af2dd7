// The tolerance of one part of a dimension value: its description, kind, deviations and display mode; the
// alphanumeric form (two texts and a convert mode) and the numeric form are interfaces of their own.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIDrwDimFormat.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimTolerance;
extern const KyrIID IID_KyrIDrwDimToleranceNum;
extern const KyrIID IID_KyrIDrwDimToleranceAlphaNum;

class KyrIDrwDimTolerance : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetToleranceName(KyrUnicodeString& name) = 0;
    virtual int GetToleranceType() = 0;
    virtual double GetUpperValue() = 0;
    virtual double GetLowerValue() = 0;
    virtual int GetDisplayMode() = 0;
    virtual KyrIDrwDimFormat_var GetFormat() = 0;
    virtual void SetToleranceName(KyrUnicodeString name) = 0;
    virtual void SetToleranceType(int type) = 0;
    virtual void SetUpperValue(double value) = 0;
    virtual void SetLowerValue(double value) = 0;
    virtual void SetDisplayMode(int mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimTolerance> KyrIDrwDimTolerance_var;

class KyrIDrwDimToleranceNum : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetNumKind() = 0;
    virtual void SetNumKind(int kind) = 0;
    virtual void SetNumValues(double first, double second) = 0;
    virtual void SetNumMode(int mode) = 0;
    virtual void SetNumValue(double value) = 0;
    virtual void SetNumRange(double lower, double upper) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimToleranceNum> KyrIDrwDimToleranceNum_var;

class KyrIDrwDimToleranceAlphaNum : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrUnicodeString GetFirstAlphaTol() = 0;
    virtual KyrUnicodeString GetSecondAlphaTol() = 0;
    virtual int GetConvertMode() = 0;
    virtual void SetFirstAlphaTol(const KyrUnicodeString& text) = 0;
    virtual void SetSecondAlphaTol(const KyrUnicodeString& text) = 0;
    virtual void SetConvertMode(int mode) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimToleranceAlphaNum> KyrIDrwDimToleranceAlphaNum_var;
