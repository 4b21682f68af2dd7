// The factory of drafting dimensions over a view or container, built on the host's generic drafting factory.
// The factory is a plain object owned by its creator. The creation roads are not in place yet: every creation
// reports a failed check and answers its failure (see each operation); what already holds is the argument
// checking and the three startup texts.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrDrwGenericFactory.h"
#include "KyrIDrwDimDimension.h"
#include "KyrUnicodeString.h"

class KyrDimensionDefinition;
class KyrDrwDimDirection;

class KyrDrwDimFactory : public KyrDrwGenericFactory {
public:
    // Over the target (normally a view): startup type "DrwDimension", client id "", catalogue
    // "DraftCatalog.feat", no definition in progress.
    explicit KyrDrwDimFactory(KyrBaseUnknown* target);
    ~KyrDrwDimFactory() override;

    // A dimension from a definition. A null definition: failed check, E_UNEXPECTED. Until the definition road
    // is in place: failed check, E_NOTIMPL, the result null.
    HRESULT CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result);
    // CreateDimension, its dimension put into the handle.
    HRESULT CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& result);
    // An empty startup type or catalogue: failed check, E_UNEXPECTED, nothing changed. Otherwise the three texts
    // replace the factory's (for every later creation by this factory) and CreateDimension answers.
    HRESULT CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                  KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                  KyrIDrwDimDimension_var& result);
    // A dimension from a type and selections. Until the selection road is in place: failed check, null.
    KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                               double* points, KyrDrwDimMeasuringMode measuringMode,
                                               KyrDrwDimRepresentationMode representationMode,
                                               KyrDrwDimDirection* direction, int associativity, int cumulate,
                                               bool nullActivation);

protected:
    // The startup type, client id and catalogue, in that order.
    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override;

    KyrDimensionDefinition* _definition = nullptr;  // the definition of the call in progress; not owned
    KyrUnicodeString _startupType;
    KyrUnicodeString _clientId;
    KyrUnicodeString _catalogue;
};
