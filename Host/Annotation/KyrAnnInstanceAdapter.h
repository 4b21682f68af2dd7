// The annotation modeler's base of knowledge instances: an annotation seen by the knowledge engine as an instance
// of its knowledge type, with its attributes and published parameters supplied by hooks its derived classes fill.
#pragma once
#include "KyrIInstance.h"
#include "KyrIInstanceAttributes.h"
#include "KyrIParmPublisher.h"

class KyrAnnInstanceAdapter : public KyrIInstance, public KyrIInstanceAttributes, public KyrIParmPublisher {
    KyrDeclareClass;

public:
    // The hook's type name.
    HRESULT GetType(KyrString& typeName) override;
    // The hook's value of the attribute (null when it supplies none) and its status.
    HRESULT GetValue(const KyrString& name, KyrBaseUnknown_var& value) override;
    // The hook's parameters, appended to the list.
    HRESULT VisitChildren(KyrListValKyrBaseUnknown_var& children) override;
    // The hook's write of the attribute.
    HRESULT SetValue(const KyrString& name, const KyrBaseUnknown_var& value) override;

protected:
    // The parameters the annotation publishes; none by default.
    virtual HRESULT DoVisitSpecific(KyrListValKyrBaseUnknown_var& children);
    // The knowledge type of the annotation; empty by default.
    virtual HRESULT GetSpecificTypeName(KyrString& typeName);
    // The value of a named attribute, or null; none by default.
    virtual HRESULT DoGetSpecificValue(const KyrString& name, KyrBaseUnknown_var& value);
    // Writes a named attribute from the value; none can be written by default (E_NOTIMPL).
    virtual HRESULT DoSetSpecificValue(const KyrString& name, const KyrBaseUnknown_var& value);
};
