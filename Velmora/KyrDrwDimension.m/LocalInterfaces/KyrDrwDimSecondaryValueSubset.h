// The number format of the secondary value of a chamfer dimension, kept for the main and the dual part side by
// side in the block "DimValChfFmt". Made afresh for each request of a chamfer's secondary format.
#pragma once
#include "KyrDrwDimFormatAdapter.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIEarlySpec.h"

class KyrDrwDimSecondaryValueSubset : public KyrDrwDimFormatAdapter {
    KyrDeclareClass;

public:
    // On the value early object, for the dual attributes when dual is non-zero. One made by the host from its
    // registration has no early object and answers failures.
    explicit KyrDrwDimSecondaryValueSubset(KyrBaseUnknown_var early = nullptr, int dual = 0);
    KyrDrwDimSecondaryValueSubset(const KyrDrwDimSecondaryValueSubset&) = delete;
    KyrDrwDimSecondaryValueSubset& operator=(const KyrDrwDimSecondaryValueSubset&) = delete;
    ~KyrDrwDimSecondaryValueSubset() override;

    HRESULT GetFormatName(KyrUnicodeString& name) override;
    HRESULT GetFormatUnit(int& unit) override;
    HRESULT GetFormatPrecision(double& precision) override;
    HRESULT GetFormatType(int& type) override;
    HRESULT GetFormatDisplayFactor(int& factor) override;

    // The dimension model of the dimension owning the early object (caller's reference), or null, when the
    // object is a secondary value subset.
    static KyrIAnnDimensionModel* GetDimensionModel(KyrBaseUnknown* object);

protected:
    KyrDrwNumDispDescr* DoGetDescription() override;
    KyrISpecObject_var DoGetFeature() override;
    HRESULT DoSetDisplayFactor(const int& factor) override;
    HRESULT DoSetName(const KyrUnicodeString& name) override;
    HRESULT DoSetUnit(const int& unit) override;
    HRESULT DoSetPrecision(const double& precision) override;
    HRESULT DoSetType(const int& type) override;

private:
    // The model, reported when missing.
    KyrIAnnDimensionModel_var Model();
    // The stored position of the description (0 when not stored); false on a model failure.
    bool Position(int& position);

    int _dual;
    KyrIEarlySpec_var _early;
};
