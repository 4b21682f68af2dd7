// The number format of the main or the dual part of a dimension value, stored in the part's value component
// block ("DimValCompMain" or "DimValCompDual").
#pragma once
#include "KyrDrwDimFormatAdapter.h"

class KyrDrwDimFormat : public KyrDrwDimFormatAdapter {
    KyrDeclareClass;

public:
    HRESULT GetFormatName(KyrUnicodeString& name) override;
    HRESULT GetFormatUnit(int& unit) override;
    HRESULT GetFormatPrecision(double& precision) override;
    HRESULT GetFormatType(int& type) override;
    HRESULT GetFormatDisplayFactor(int& factor) override;

    // The position (from 1) of the part's numerical-display description: S_OK for a stored one, S_FALSE for
    // the default description of the stored unit, S_OK with 0 when there is no standard to find that default.
    HRESULT GetDescriptionIndex(int& position);

protected:
    KyrDrwNumDispDescr* DoGetDescription() override;
    KyrISpecObject_var DoGetFeature() override;
    HRESULT DoSetDisplayFactor(const int& factor) override;
    HRESULT DoSetName(const KyrUnicodeString& name) override;
    HRESULT DoSetUnit(const int& unit) override;
    HRESULT DoSetPrecision(const double& precision) override;
    HRESULT DoSetType(const int& type) override;
};
