// Weak reference to a component: does not keep it alive, answers null once it is gone.
#pragma once
#include <memory>

#include "KyrSmartPtr.h"

class KyrBaseUnknown_WR {
public:
    KyrBaseUnknown_WR() = default;
    KyrBaseUnknown_WR(KyrBaseUnknown* object) { Set(object); }
    void Set(KyrBaseUnknown* object) {
        if (object)
            _control = object->GetWeakControl();
        else
            _control.reset();
    }
    // The object with a new reference, or null.
    KyrBaseUnknown_var Get() const { return KyrBaseUnknown_var(Raw()); }
    KyrBaseUnknown* Raw() const { return _control ? _control->object : nullptr; }
    bool IsAlive() const { return Raw() != nullptr; }

private:
    std::shared_ptr<KyrWeakControl> _control;
};
