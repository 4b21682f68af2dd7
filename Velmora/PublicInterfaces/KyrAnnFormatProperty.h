// A dimension format kept in one named property of the object it extends: a sequence of three values, the
// format name (text), the display factor (16-bit integer) and the precision (double). The unit is the display
// unit of the named description and the format type is always 1; neither is stored.
#pragma once
#include "CORBAAny.h"
#include "KyrDrwDimFormatAdapter.h"

// The success status of the getters when the property cannot be read (they answer their defaults), and of a
// format type other than 1 (nothing is stored).
#define KYR_FORMATPROPERTY_DEFAULTED ((HRESULT)0x00040202L)
#define KYR_FORMATPROPERTY_TYPE_IGNORED ((HRESULT)0x00040201L)

class KyrAnnFormatProperty : public KyrDrwDimFormatAdapter {
public:
    explicit KyrAnnFormatProperty(const KyrUnicodeString& propertyName);
    ~KyrAnnFormatProperty() override = default;

    // The stored name, blank-padded to 16 characters when shorter.
    HRESULT GetFormatName(KyrUnicodeString& name) override;
    // The display unit: S_FALSE when it is known, E_FAIL when not.
    HRESULT GetFormatUnit(int& unit) override;
    HRESULT GetFormatPrecision(double& precision) override;
    HRESULT GetFormatType(int& type) override;
    HRESULT GetFormatDisplayFactor(int& factor) override;

protected:
    // Keeps the low 16 bits; E_INVALIDARG, nothing written, before the property exists.
    HRESULT DoSetDisplayFactor(const int& factor) override;
    // Creates the property (name, 1, 0.01) when it is missing or unreadable.
    HRESULT DoSetName(const KyrUnicodeString& name) override;
    // Stores nothing: S_FALSE.
    HRESULT DoSetUnit(const int& unit) override;
    // E_INVALIDARG, nothing written, before the property exists.
    HRESULT DoSetPrecision(const double& precision) override;
    // Stores nothing: S_OK for 1, KYR_FORMATPROPERTY_TYPE_IGNORED otherwise.
    HRESULT DoSetType(const int& type) override;

private:
    // S_OK with the three elements; E_FAIL when there is no property, E_UNEXPECTED (reported) when it cannot be
    // read as three elements or the object has no properties.
    HRESULT _GetPropertyContent(_SEQUENCE_CORBAAny& content);
    HRESULT _SetPropertyContent(const _SEQUENCE_CORBAAny& content);

    KyrUnicodeString _propertyName;
};
