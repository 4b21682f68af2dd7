// A knowledge parameter (late type "BooleanParameter", "RealParameter" ...): a named feature holding its value in
// base units, as it is given.
#pragma once
#include "KyrIParmAsStored.h"
#include "KyrIParmEvents.h"
#include "KyrIParmTolerance.h"
#include "KyrIPnxParm.h"
#include "KyrIValue.h"
#include "KyrLists.h"
#include "KyrSpecObject.h"

// A change of its value is sent under its change event (KyrIParmEvents).
class KyrPnxParm : public KyrSpecObject,
                   public KyrIPnxParm,
                   public KyrIParmAsStored,
                   public KyrIParmEvents,
                   public KyrIParmTolerance,
                   public KyrIValue {
    KyrDeclareClass;

public:
    // A parameter made with a value counts as valuated; one made without waits for its first Valuate.
    KyrPnxParm(const char* type, const char* name, double value)
        : KyrSpecObject(type, name), _value(value), _valuated(true) {}
    KyrPnxParm(const char* type, const char* name) : KyrSpecObject(type, name) {}
    // A text parameter ("StringParameter") holding that text.
    static KyrSmartPtr<KyrPnxParm> MakeText(const char* name, const KyrUnicodeString& text);
    // An enumeration parameter ("EnumParameter") of the values, at the position (from 1) given.
    static KyrSmartPtr<KyrPnxParm> MakeEnum(const char* name, const KyrListValKyrUnicodeString& values, int position);
    // The callbacks registered on the parameter go with it.
    ~KyrPnxParm() override;
    void* QueryOwnInterface(const KyrIID& iid) override;
    // A parameter of the same type and value, text, state and magnitude.
    KyrSpecObject* NewCopy(const std::string& name) const override;

    // KyrIPnxParm (beside the feature's own attribute queries)
    using KyrSpecObject::IsValuated;
    HRESULT Valuate(double value) override;
    double GetValue() override { return _value; }
    int IsValuated() override { return _valuated ? 1 : 0; }
    int IsReadOnly() override { return _readOnly ? 1 : 0; }
    KyrBaseUnknown_var GetMagnitude() override { return _magnitude; }
    // KyrIParmAsStored: the value as it is kept.
    HRESULT ValuateStored(double value) override { return Valuate(value); }
    double GetStoredValue() override { return _value; }

    // KyrIParmTolerance, answered by length and angle parameters only: unset until SetTolerance.
    int IsToleranceSet() override { return _toleranceSet ? 1 : 0; }
    HRESULT SetTolerance(int set, double lower, double upper) override;
    double GetLowerTolerance() override { return _lowerTolerance; }
    double GetUpperTolerance() override { return _upperTolerance; }

    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void SetMagnitude(const KyrBaseUnknown_var& magnitude) { _magnitude = magnitude; }

    bool GetTextValue(KyrUnicodeString& text) override;
    HRESULT ValuateText(const KyrUnicodeString& text) override;

    // KyrIValue, by the parameter's type.
    HRESULT AsBoolean(bool& value) override;
    HRESULT AsInteger(int& value) override;
    HRESULT AsReal(double& value) override;
    HRESULT AsString(KyrUnicodeString& value) override;
    // The values of an enumeration (none for another parameter).
    const KyrListValKyrUnicodeString& EnumValues() const { return _enumValues; }

    double Value() const { return _value; }
    // The parameter behind a component, or null.
    static KyrPnxParm* FromComponent(KyrBaseUnknown* component);

private:
    // Whether the parameter's type carries a tolerance (KyrIParmTolerance).
    bool HasToleranceFacet() const;
    double _value = 0.0;
    bool _valuated = false;
    bool _readOnly = false;
    KyrBaseUnknown_var _magnitude;
    // A text parameter holds a text instead of a number.
    bool _isText = false;
    KyrUnicodeString _text;
    KyrListValKyrUnicodeString _enumValues;
    bool _toleranceSet = false;
    double _lowerTolerance = 0.0, _upperTolerance = 0.0;
};
