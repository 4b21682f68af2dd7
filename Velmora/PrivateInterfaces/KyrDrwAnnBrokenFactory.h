// The factory of annotation breaks in a view: from a legacy element of the drawing, or from an annotation
// component, whose legacy element the break copies. Built on the stack over the view.
#pragma once
#include "KyrDrwGenericFactory.h"
#include "KyrIDrwAnnBroken.h"

class KyrvaEntity;

class KyrDrwAnnBrokenFactory : public KyrDrwGenericFactory {
public:
    explicit KyrDrwAnnBrokenFactory(KyrBaseUnknown* view) : KyrDrwGenericFactory(view) {}

    // Breaks get no style.
    HRESULT ApplyStyle(KyrBaseUnknown* feature) override;
    // "DrwAnnBroken" of "DraftCatalog.feat", with an empty client identifier.
    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override;

    // A break of the entity, context 0.
    HRESULT CreateBreakOnLgcEntity(KyrvaEntity* entity, KyrIDrwAnnBroken_var& made);
    // A break of the component's legacy element, context 1.
    HRESULT CreateBreakOnComponent(KyrBaseUnknown* component, KyrIDrwAnnBroken_var& made);

private:
    HRESULT Create(KyrBaseUnknown* plug, int context, KyrBaseUnknown* container, KyrIDrwAnnBroken_var& made);
};
