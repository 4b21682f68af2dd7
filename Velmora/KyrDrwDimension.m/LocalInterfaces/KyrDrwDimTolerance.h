// The tolerance of one part of a dimension value, kept in its tolerance block ("DimTolMain" or "DimTolDual")
// and described by a tolerance description of the drawing's legacy annotation standard.
#pragma once
#include "KyrIDrwDimTolerance.h"

class KyrDrwDimTolerance : public KyrIDrwDimTolerance,
                           public KyrIDrwDimToleranceNum,
                           public KyrIDrwDimToleranceAlphaNum {
    KyrDeclareClass;

public:
    int GetToleranceName(KyrUnicodeString& name) override;
    int GetToleranceType() override;
    double GetUpperValue() override;
    double GetLowerValue() override;
    int GetDisplayMode() override;
    KyrIDrwDimFormat_var GetFormat() override;
    void SetToleranceName(KyrUnicodeString name) override;
    void SetToleranceType(int type) override;
    void SetUpperValue(double value) override;
    void SetLowerValue(double value) override;
    void SetDisplayMode(int mode) override;

    // Answered on every part, without effect.
    int GetNumKind() override;
    void SetNumKind(int kind) override;
    void SetNumValues(double first, double second) override;
    void SetNumMode(int mode) override;
    void SetNumValue(double value) override;
    void SetNumRange(double lower, double upper) override;

    KyrUnicodeString GetFirstAlphaTol() override;
    KyrUnicodeString GetSecondAlphaTol() override;
    int GetConvertMode() override;
    void SetFirstAlphaTol(const KyrUnicodeString& text) override;
    void SetSecondAlphaTol(const KyrUnicodeString& text) override;
    void SetConvertMode(int mode) override;
};
