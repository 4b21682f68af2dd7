// The base of every dimension format: everything that follows from the numerical-display description the
// format is named after (display unit, number of factors, the setters' consistency rules, the older accessor
// forms). Derived classes store the name, unit, precision, type and display factor.
#pragma once
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwDimFormat.h"
#include "KyrISpecObject.h"

class KyrDrwNumDispDescr;
class KyrDrwStdDescription;

class KyrDrwDimFormatAdapter : public KyrIDrwDimFormat {
public:
    KyrDrwDimFormatAdapter() = default;
    ~KyrDrwDimFormatAdapter() override = default;

    HRESULT GetFormatName(KyrUnicodeString& name) override = 0;
    HRESULT GetFormatUnit(int& unit) override = 0;
    HRESULT GetFormatDisplayUnit(int& unit) override;
    HRESULT GetFormatPrecision(double& precision) override = 0;
    HRESULT GetFormatType(int& type) override = 0;
    HRESULT GetFormatDisplayFactor(int& factor) override = 0;
    HRESULT GetAvailableFormatDisplayFactor(int& factors) override;
    HRESULT SetFormatName(const KyrUnicodeString& name) override;
    HRESULT SetFormatUnit(const int& unit) override;
    HRESULT SetFormatPrecision(const double& precision) override;
    HRESULT SetFormatType(const int& type) override;
    HRESULT SetFormatDisplayFactor(const int& factor) override;

    int GetLabel(KyrUnicodeString& label) override;
    int GetUnit() override;
    int GetDisplayUnit() override;
    double GetPrecision() override;
    int GetType() override;
    int GetDisplayFactor() override;
    void SetLabel(KyrUnicodeString label) override;
    void SetDisplayFactor(int factor) override;
    void SetType(int type) override;
    void SetPrecision(double precision) override;
    void SetUnit(int unit) override;

protected:
    // The description of that name in the standard (the caller releases it), or null.
    virtual KyrDrwNumDispDescr* DoGetDescriptionFromName(const KyrUnicodeString& name);
    // The description named by GetFormatName, or null.
    virtual KyrDrwNumDispDescr* DoGetDescription();
    // The feature that carries the format.
    virtual KyrISpecObject_var DoGetFeature();
    // The legacy annotation standard of the feature's drawing: S_OK, E_FAIL when there is none or a copy of the
    // feature's container is being made, E_UNEXPECTED when the container gives no access to it.
    virtual HRESULT GetAnnotationStandard(KyrIAnnotationStandard_var& standard);
    virtual HRESULT DoSetDisplayFactor(const int& factor) = 0;
    virtual HRESULT DoSetName(const KyrUnicodeString& name) = 0;
    virtual HRESULT DoSetUnit(const int& unit) = 0;
    virtual HRESULT DoSetPrecision(const double& precision) = 0;
    virtual HRESULT DoSetType(const int& type) = 0;

    // The default description of a unit: "NUM.DIMM", "NUM.DINC", "NUM.ADMS" or "NUM.ARAD"; empty (reported)
    // for a unit outside the known codes.
    KyrUnicodeString GetDescrNameFromUnit(int unit);
    // A description of the standard as a numerical display; any other (or null) is released and gives null.
    static KyrDrwNumDispDescr* AsNumericalDisplay(KyrDrwStdDescription* description);

private:
    HRESULT _SetFormatName(const KyrUnicodeString& name, unsigned char adjustUnit);
};
