// The numerical properties of a dimension system ("DrwDimSystem") are its members': setters write the members in
// order until one fails, getters read them while each answers exactly S_OK and give the mixed value with 0x40202
// when they disagree.
#pragma once
#include "KyrIDrwNumericalProperties.h"

class KyrDrwDimSystemNumProperties : public KyrIDrwNumericalProperties {
    KyrDeclareClass;

public:
    KyrDrwDimSystemNumProperties() = default;

    HRESULT SetNumericalDescription(KyrIDrwNumericalProperties::NumPropType kind,
                                    const KyrUnicodeString& name) override;
    HRESULT GetNumericalDescription(KyrIDrwNumericalProperties::NumPropType kind, KyrUnicodeString& name) override;
    // E_NOTIMPL whatever the kind.
    HRESULT GetListOfAvailableDescriptions(KyrIDrwNumericalProperties::NumPropType kind,
                                           KyrListValKyrUnicodeString& names) override;
    HRESULT SetPrecision(KyrIDrwNumericalProperties::NumPropType kind, double precision) override;
    HRESULT GetPrecision(KyrIDrwNumericalProperties::NumPropType kind, double& precision) override;
    HRESULT SetNbFactor(KyrIDrwNumericalProperties::NumPropType kind, int factors) override;
    HRESULT GetNbFactor(KyrIDrwNumericalProperties::NumPropType kind, int& factors) override;
    HRESULT SetRestDisplayType(KyrIDrwNumericalProperties::NumPropType kind, int type) override;
    HRESULT GetRestDisplayType(KyrIDrwNumericalProperties::NumPropType kind, int& type) override;

    static constexpr HRESULT MixedValues = 0x40202;
};
