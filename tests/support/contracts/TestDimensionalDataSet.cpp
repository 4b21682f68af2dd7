/*
 * Makes a data set answer as a geometry connection by passing its own component list on as the
 * geometries and itself as the resolved connection.
 */
#include "TestDimensionalDataSet.h"

#include "KyrDictionary.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrRegistration.h"

namespace {
class DataSetConnection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        // Emptied first, so a feature that is no data set gives E_FAIL with an empty list, not the
        // caller's old entries.
        geometries = KyrListValKyrBaseUnknown_var();
        KyrIAnnDimensionalDataSet_var dataSet(GetImpl());
        return dataSet ? dataSet->ListComponents(geometries) : E_FAIL;
    }
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        connection = KyrBaseUnknown_var(GetImpl());
        return S_OK;
    }
};
}  // namespace

namespace TestDimensionalDataSet {
void Attach() {
    KyrDictionary::AttachFake(
        "AnnDimensionalDataSet", IID_KyrIAnnGeometryConnection,
        [] { return static_cast<KyrBaseUnknown*>(new DataSetConnection); },
        &KyrCastTo<KyrIAnnGeometryConnection, DataSetConnection>);
}
}  // namespace TestDimensionalDataSet
