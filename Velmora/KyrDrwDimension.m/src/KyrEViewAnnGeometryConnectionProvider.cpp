#include "KyrEViewAnnGeometryConnectionProvider.h"

#include "AnnDimensionalDataSetFactory.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimFactoryServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrNewDimActivation.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEViewAnnGeometryConnectionProvider");

KyrImplementExtension(KyrEViewAnnGeometryConnectionProvider, CacheExtension, KyrBaseUnknown, "View", "DrwDetail",
                      "ViewTlv", "DifViewRoot");

namespace {
// A selection asks for the data-set road when it is an applicative connector or stands for a 3D object (its
// link to 3D is set).
bool AsksForDataSet(const KyrAnnSelection& selection) {
    if (selection.IsAnnApplicativeConnector()) return true;
    KyrBaseUnknown_var link;
    return SUCCEEDED(selection.GetLinkTo3D(link)) && link;
}

// The data set made over the view, holding the non-null elements in order, into the output.
HRESULT CreateDimensionalDataSet(KyrBaseUnknown* view, KyrIAnnGeometryConnection_var& connection,
                                 const KyrBaseUnknown_var elements[3]) {
    KyrBaseUnknown_var made;
    AnnDimensionalDataSetFactory factory(view);
    factory.CreateDimensionalDataSet(made);
    connection = KyrIAnnGeometryConnection_var(made.get());
    KyrIAnnDimensionalDataSet_var dataSet(connection.get());
    if (!KyrCheckPointer(dataSet, KYR_CHECK_NULL_HANDLER)) {
        // Nothing of it may stay in the view's container.
        if (made) KyrAnnModelToolbox::DeleteSpec(made.get());
        connection = nullptr;
        return E_UNEXPECTED;
    }
    KyrISpecAttrAccess_var access(view);
    if (!access) return E_FAIL;
    KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("_FtrList"));
    if (!KyrCheckPointer(list, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    access->SetSpecObject(list.get(), KyrISpecObject_var(connection.get()).get(), 0);
    for (int i = 0; i < 3; ++i)
        if (elements[i]) dataSet->AddComponent(elements[i].get());
    return S_OK;
}
}  // namespace

int KyrEViewAnnGeometryConnectionProvider::ConnectionKind(int type, int connectorResult, int count,
                                                          int firstSurfaceType) {
    const bool one = connectorResult == 1;
    switch (type) {
        case 0: case 1: case 26: return 2;
        case 7: case 11: return one && count != 2 ? 13 : 2;
        case 2: case 3: case 22: return 6;
        case 8: case 12: case 24: case 25: return one ? 13 : 6;
        case 4: return one && count == 1 && firstSurfaceType == 3 ? 19 : 7;
        case 5: case 6: case 9: case 10: return 13;
        case 23: return one ? 13 : 0;
        case 14: return count == 3 ? 16 : 17;
        default: return 0;
    }
}

HRESULT KyrEViewAnnGeometryConnectionProvider::CreateConnection(const char*, KyrListPtrKyrAnnSelection,
                                                                KyrBaseUnknown*, KyrBaseUnknown*, KyrBaseUnknown*,
                                                                KyrIAnnGeometryConnection_var&) {
    return E_NOTIMPL;
}

HRESULT KyrEViewAnnGeometryConnectionProvider::ModifyConnection(const char*, KyrListPtrKyrAnnSelection,
                                                                KyrBaseUnknown*, KyrBaseUnknown*, KyrBaseUnknown*,
                                                                KyrBaseUnknown*) {
    return E_NOTIMPL;
}

HRESULT KyrEViewAnnGeometryConnectionProvider::CreateDimensionConnection(
    KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections, const KyrIDrwConnector_var connectors[3],
    const KyrAnnDescription& description, int& flag, KyrIAnnGeometryConnection_var& connection) {
    flag = -1;
    connection = nullptr;
    const int count = selections.Size();
    if (!KyrCheckBool(count >= 1 && count <= 3, "")) return E_UNEXPECTED;

    KyrAnnAssociativity records[3];
    bool dataSetRoad = false;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!KyrCheckPointer(selection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        selection->GetAssociativity(records[i - 1]);
        if (AsksForDataSet(*selection)) dataSetRoad = true;
    }

    KyrBaseUnknown* view = GetImpl();
    KyrListPtrKyrAnnSelection working = selections;
    KyrBaseUnknown_var elements[3];
    const int result =
        KyrDrwDimFactoryServices::CreateConnectorsFromSelections(type, view, &working, records, elements, connectors);
    flag = result;
    if (!KyrCheckBool(result >= 0 && result <= 5, "")) return E_UNEXPECTED;

    // The surface type of the first selection, when it can be read (0 otherwise).
    int firstSurface = 0;
    KyrAnnSelection* first = selections[1];
    if (KyrCheckPointer(first, KYR_CHECK_NULL_HANDLER)) {
        KyrAnnSurfType surface{};
        if (SUCCEEDED(first->GetSurfType(surface))) firstSurface = static_cast<int>(surface);
    }
    if (type == 4 && count == 1 && firstSurface != 3) dataSetRoad = true;

    if (dataSetRoad || KyrNewDimActivation::IsNewDimActivated())
        return CreateDimensionalDataSet(view, connection, elements);

    const int kind = ConnectionKind(type, result, count, firstSurface);
    KyrIAnnViewLegacyServices_var services(view);
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDimCst_var made =
        services->CreateDimensionalConstraint(kind, type, view, working, records, elements, description);
    connection = KyrIAnnGeometryConnection_var(made.get());
    // A connection that did not come back is no success: the caller would take a null connection as made.
    return connection ? S_OK : E_FAIL;
}
