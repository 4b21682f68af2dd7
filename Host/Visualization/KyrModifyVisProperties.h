// The notification that the visual properties of an object changed: the property kind, the property type and the
// values set. The receiver's visualisation tells it apart by its meta class.
#pragma once
#include "KyrNotification.h"
#include "KyrSmartPtr.h"
#include "KyrVisPropertiesValues.h"

class KyrModifyVisProperties : public KyrNotification {
    KyrDeclareClass;

  public:
    KyrModifyVisProperties(KyrBaseUnknown* object, int kind, KyrVisPropertyType type,
                           const KyrVisPropertiesValues& values)
        : _object(object), _kind(kind), _type(type), _values(values) {}
    // The object whose properties changed (held).
    KyrBaseUnknown* GetObject() const { return _object.get(); }
    int GetPropertyKind() const { return _kind; }
    KyrVisPropertyType GetPropertyType() const { return _type; }
    const KyrVisPropertiesValues& GetValues() const { return _values; }

  private:
    KyrBaseUnknown_var _object;
    int _kind;
    KyrVisPropertyType _type;
    KyrVisPropertiesValues _values;
};
