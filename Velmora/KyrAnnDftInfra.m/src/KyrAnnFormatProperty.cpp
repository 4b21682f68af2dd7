/*
 * Keeps the name, display factor and precision of a format as one three-element sequence stored
 * under a named property of the extended object. Getters read the whole sequence and extract one
 * element, falling back to a default with KYR_FORMATPROPERTY_DEFAULTED. Setters read it, replace
 * one element and write everything back, so the other two survive. Setting the name is what
 * creates the property; factor and precision can be set only once it exists. Unit and type are not
 * stored.
 */
#include "KyrAnnFormatProperty.h"

#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnFormatProperty");

// These positions are the layout of the stored sequence, so changing them would misread properties
// already written.
const unsigned long kName = 0, kFactor = 1, kPrecision = 2;

// The content of a property first created: an empty name, display factor 1, precision 0.01.
_SEQUENCE_CORBAAny DefaultContent() {
    _SEQUENCE_CORBAAny content(3);
    content[kName] <<= KyrUnicodeString();
    // Extraction from an Any depends on the type: the factor goes in as a short because
    // GetFormatDisplayFactor extracts a short, and an int would not match.
    content[kFactor] <<= static_cast<short>(1);
    content[kPrecision] <<= 0.01;
    return content;
}
}  // namespace

KyrAnnFormatProperty::KyrAnnFormatProperty(const KyrUnicodeString& propertyName) : _propertyName(propertyName) {}

HRESULT KyrAnnFormatProperty::_GetPropertyContent(_SEQUENCE_CORBAAny& content) {
    KyrIProperty_var properties(GetImpl(0));
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const char* name = _propertyName.ConvertToChar();
    // A missing property is a normal case and fails without a report; one that cannot be read or
    // does not hold three elements is reported below.
    if (!properties->ExistsProperty(name)) return E_FAIL;
    CORBAAny stored;
    _SEQUENCE_CORBAAny read;
    const bool readable = SUCCEEDED(properties->GetProperty(name, stored)) && (stored >>= read);
    if (!KyrCheckBool(readable && read.length() == 3, "")) return E_UNEXPECTED;
    // The caller's sequence is assigned after all the checks, so a failed read leaves it as it
    // was.
    content = read;
    return S_OK;
}

HRESULT KyrAnnFormatProperty::_SetPropertyContent(const _SEQUENCE_CORBAAny& content) {
    KyrIProperty_var properties(GetImpl(0));
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    CORBAAny value;
    value <<= content;
    properties->SetProperty(_propertyName.ConvertToChar(), value);
    return S_OK;
}

HRESULT KyrAnnFormatProperty::GetFormatName(KyrUnicodeString& name) {
    _SEQUENCE_CORBAAny content;
    KyrUnicodeString stored;
    if (FAILED(_GetPropertyContent(content)) || !KyrCheckBool(content[kName] >>= stored, "")) {
        name = KyrUnicodeString();
        return KYR_FORMATPROPERTY_DEFAULTED;
    }
    std::string padded = stored.str();
    // Names shorter than 16 characters are filled with blanks: "ABC" gets 13 of them, while a name
    // of 20 stays whole. Code comparing the result with an unpadded name must allow for this.
    if (padded.size() < 16) padded.resize(16, ' ');
    name = KyrUnicodeString(padded.c_str());
    return S_OK;
}

HRESULT KyrAnnFormatProperty::GetFormatUnit(int& unit) {
    // Success is turned into S_FALSE, so a caller testing for S_OK treats the unit as not given
    // even though the argument may have been filled.
    return SUCCEEDED(GetFormatDisplayUnit(unit)) ? S_FALSE : E_FAIL;
}

HRESULT KyrAnnFormatProperty::GetFormatPrecision(double& precision) {
    _SEQUENCE_CORBAAny content;
    double stored = 0.0;
    if (FAILED(_GetPropertyContent(content)) || !KyrCheckBool(content[kPrecision] >>= stored, "")) {
        precision = 0.01;
        return KYR_FORMATPROPERTY_DEFAULTED;
    }
    precision = stored;
    return S_OK;
}

HRESULT KyrAnnFormatProperty::GetFormatType(int& type) {
    type = 1;
    return S_OK;
}

HRESULT KyrAnnFormatProperty::GetFormatDisplayFactor(int& factor) {
    _SEQUENCE_CORBAAny content;
    short stored = 0;
    if (FAILED(_GetPropertyContent(content)) || !KyrCheckBool(content[kFactor] >>= stored, "")) {
        factor = 1;
        return KYR_FORMATPROPERTY_DEFAULTED;
    }
    factor = stored;
    return S_OK;
}

HRESULT KyrAnnFormatProperty::DoSetDisplayFactor(const int& factor) {
    _SEQUENCE_CORBAAny content;
    // No default content is created here, so the name has to be set before the factor.
    if (FAILED(_GetPropertyContent(content))) return E_INVALIDARG;
    // The low 16 bits are kept and read as a signed short. Factors from -32768 to 32767 come back
    // unchanged; 70000 is stored as 4464.
    content[kFactor] <<= static_cast<short>(static_cast<unsigned short>(factor & 0xffff));
    return _SetPropertyContent(content);
}

HRESULT KyrAnnFormatProperty::DoSetName(const KyrUnicodeString& name) {
    _SEQUENCE_CORBAAny content;
    // Any failed read starts from the defaults, so a malformed sequence is replaced as well, and
    // its factor and precision become 1 and 0.01.
    if (FAILED(_GetPropertyContent(content))) content = DefaultContent();
    content[kName] <<= name;
    return _SetPropertyContent(content);
}

HRESULT KyrAnnFormatProperty::DoSetUnit(const int&) {
    return S_FALSE;
}

HRESULT KyrAnnFormatProperty::DoSetPrecision(const double& precision) {
    _SEQUENCE_CORBAAny content;
    if (FAILED(_GetPropertyContent(content))) return E_INVALIDARG;
    content[kPrecision] <<= precision;
    return _SetPropertyContent(content);
}

HRESULT KyrAnnFormatProperty::DoSetType(const int& type) {
    // GetFormatType answers 1 in all cases, so 1 is the one value accepted; others change nothing
    // and get their own status.
    return type == 1 ? S_OK : KYR_FORMATPROPERTY_TYPE_IGNORED;
}
