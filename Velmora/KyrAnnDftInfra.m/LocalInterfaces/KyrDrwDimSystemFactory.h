// The factory of dimension systems in a view: from a first member dimension and a system definition it makes a
// "DrwDimSystem" feature in the view, fills its model from the definition and the style "DimensionsSystem",
// lets the system take its first member and aligns the values. Built on the stack over the view, one creation.
#pragma once
#include "KyrDrwGenericFactory.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"

class KyrDimSystemDefinition;

class KyrDrwDimSystemFactory : public KyrDrwGenericFactory {
public:
    explicit KyrDrwDimSystemFactory(KyrBaseUnknown* view);

    // The new system, null when nothing was made (nothing half-made stays in the document).
    KyrIDrwDimSystem_var CreateDimSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition);

    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override;
    // Gives the drawing's annotation standard the drawing's standard name; S_OK.
    HRESULT ApplyStyle(KyrBaseUnknown* feature) override;
    // Connects the feature to its father's model events and announces its creation there.
    HRESULT ManageModelEvents(KyrBaseUnknown* feature) override;

private:
    KyrString _type, _client, _catalogue;
};
