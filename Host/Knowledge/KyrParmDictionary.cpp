#include "KyrParmDictionary.h"

#include "KyrHostSession.h"
#include "KyrPnxParm.h"

namespace {
class KyrPnxMagnitudeStandIn : public KyrIPnxMagnitude {
    KyrDeclareClass;

public:
    KyrPnxMagnitudeStandIn(const char* name, const char* symbol) : _name(name), _symbol(symbol) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIPnxMagnitude) return static_cast<KyrIPnxMagnitude*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    KyrString GetName() override { return _name; }
    KyrString GetUnitSymbol() override { return _symbol; }

private:
    KyrString _name, _symbol;
};

// Volatile parameters belong to no container: each is a parameter of the dictionary's own.
class KyrPnxVolatileFactory : public KyrIPnxParmFactory {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIPnxParmFactory) return static_cast<KyrIPnxParmFactory*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    KyrISpecObject* CreateBoolean(const char* name, bool value) override {
        return name ? static_cast<KyrISpecObject*>(new KyrPnxParm("BooleanParameter", name, value ? 1.0 : 0.0))
                    : nullptr;
    }
    KyrISpecObject* CreateLength(const char* name, double value) override {
        if (!name) return nullptr;
        auto* parameter = new KyrPnxParm("LengthParameter", name, value);
        parameter->SetMagnitude(KyrParmDictionary::LengthType());
        return static_cast<KyrISpecObject*>(parameter);
    }
    KyrISpecObject* CreateAngle(const char* name, double value) override {
        if (!name) return nullptr;
        auto* parameter = new KyrPnxParm("AngleParameter", name, value);
        parameter->SetMagnitude(KyrParmDictionary::AngleType());
        return static_cast<KyrISpecObject*>(parameter);
    }
    KyrISpecObject* CreateString(const char* name, const KyrUnicodeString& text) override {
        if (!name) return nullptr;
        KyrSmartPtr<KyrPnxParm> parameter = KyrPnxParm::MakeText(name, text);
        return static_cast<KyrISpecObject*>(parameter.Detach());
    }
};

KyrImplementClass(KyrPnxMagnitudeStandIn, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrPnxVolatileFactory, Implementation, KyrBaseUnknown, KyrNull);

struct KyrParmDictionaryState : KyrSessionState {
    bool available = true;
    KyrIPnxParmFactory_var factory = KyrAdopt(static_cast<KyrIPnxParmFactory*>(new KyrPnxVolatileFactory));
    KyrIPnxMagnitude_var length = KyrAdopt(static_cast<KyrIPnxMagnitude*>(new KyrPnxMagnitudeStandIn("LENGTH", "mm")));
    KyrIPnxMagnitude_var angle = KyrAdopt(static_cast<KyrIPnxMagnitude*>(new KyrPnxMagnitudeStandIn("ANGLE", "deg")));
    KyrString lengthUnit = "MM", angleUnit = "DEGREE";
};
KyrParmDictionaryState& State() {
    return KyrHostSession::State<KyrParmDictionaryState>();
}
}  // namespace

KyrIPnxParmFactory_var KyrParmDictionary::GetVolatileFactory() {
    return State().available ? State().factory : nullptr;
}
void KyrParmDictionary::SetVolatileFactoryAvailable(bool available) {
    State().available = available;
}
KyrIPnxMagnitude_var KyrParmDictionary::LengthType() {
    return State().length;
}
KyrIPnxMagnitude_var KyrParmDictionary::AngleType() {
    return State().angle;
}
KyrString KyrParmDictionary::CurrentLengthUnit() {
    return State().lengthUnit;
}
KyrString KyrParmDictionary::CurrentAngleUnit() {
    return State().angleUnit;
}
KyrParmDictionary::CurrentUnits::CurrentUnits(const char* length, const char* angle)
    : _length(State().lengthUnit), _angle(State().angleUnit) {
    State().lengthUnit = length ? length : "";
    State().angleUnit = angle ? angle : "";
}
KyrParmDictionary::CurrentUnits::~CurrentUnits() {
    State().lengthUnit = _length;
    State().angleUnit = _angle;
}
