// The numerical properties of an annotation, on top of its dimension formats: each kind of value rests on the
// format a derived class supplies, and a new description name is checked against the drafting standard and
// made present in the drawing's legacy annotation standard before it is written.
#pragma once
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwNumericalProperties.h"

class KyrDrwNumericalPropertiesAdpater : public KyrIDrwNumericalProperties {
    KyrDeclareClass;

public:
    HRESULT SetNumericalDescription(NumPropType kind, const KyrUnicodeString& name) override;
    HRESULT GetNumericalDescription(NumPropType kind, KyrUnicodeString& name) override;
    HRESULT GetListOfAvailableDescriptions(NumPropType kind, KyrListValKyrUnicodeString& names) override;
    HRESULT SetPrecision(NumPropType kind, double precision) override;
    HRESULT GetPrecision(NumPropType kind, double& precision) override;
    HRESULT SetNbFactor(NumPropType kind, int factors) override;
    HRESULT GetNbFactor(NumPropType kind, int& factors) override;
    HRESULT SetRestDisplayType(NumPropType kind, int type) override;
    HRESULT GetRestDisplayType(NumPropType kind, int& type) override;

    // The format that serves a kind of value (a reference for the caller, non-null on success).
    virtual HRESULT GetDimFormat(NumPropType kind, KyrIDrwDimFormat** format) = 0;
    // 0 when the kind accepts the display type (NDType of a numerical-display description).
    virtual int CheckDescriptionType(NumPropType kind, int displayType) = 0;

protected:
    // The display type of a description of the drafting standard; 0 when it has none of that name.
    int GetDescriptionDisplayType(const KyrUnicodeString& name);
    // Creates the description in the legacy annotation standard when it lacks it.
    void EnsureLgcNumericalDisplay(const KyrUnicodeString& name);
};
