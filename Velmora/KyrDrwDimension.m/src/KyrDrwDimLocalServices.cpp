/*
 * Ties a dimension to the geometry connection it measures. The connection becomes the constraint
 * of the dimension's model, the dimension is made to listen to it where it can be observed, and
 * the loose connectors of a data-set connection are attached to the dimension. The steps run in
 * that order and are not rolled back, so an error return can leave the earlier ones done.
 */
#include "KyrDrwDimLocalServices.h"

#include "KyrDrwUpdateToolbox.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrIOsmExtension.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices");

// Whether the connector's father is an extension of the dimension.
bool HeldByDimension(KyrISpecObject* connector, KyrBaseUnknown* dimension) {
    KyrISpecObject_var father = KyrAdopt(connector->GetFather());
    KyrIOsmExtension_var extension(father.get());
    // A father that is not an extension cannot lead back to the dimension, so the connector counts
    // as held elsewhere.
    if (!extension) return false;
    KyrBaseUnknown_var extended = KyrAdopt(extension->GetExtendedObject());
    return extended && KyrOmxAreCOMEqual(extended.get(), dimension);
}
}  // namespace

HRESULT KyrDrwDimLocalServices::AssociateDimToGeometryConnection(KyrBaseUnknown* dimension,
                                                                 KyrIAnnGeometryConnection* connection) {
    if (!KyrCheckPointer(dimension, "") || !KyrCheckPointer(connection, "")) return E_UNEXPECTED;
    KyrISpecObject_var connectionFeature(connection);
    KyrIDrwUpdateListener_var listener(dimension);
    KyrIAnnDimensionModel_var model(dimension);
    if (!KyrCheckPointer(connectionFeature.get(), "") || !KyrCheckPointer(listener.get(), "") ||
        !KyrCheckPointer(model.get(), ""))
        return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->SetConstraint(connectionFeature.get())), "")) return E_UNEXPECTED;

    // Being observable is optional: without it the constraint is set but no dependency is added. A
    // nonzero answer from AddDependency ends the call.
    if (KyrIDrwUpdateObservable_var observable = KyrIDrwUpdateObservable_var(connection))
        if (!KyrCheckBool(KyrDrwUpdateToolbox::AddDependency(listener.get(), observable.get()) == 0, ""))
            return E_UNEXPECTED;

    KyrIAnnDimensionalDataSet_var dataSet(connection);
    // Only a data set has components to attach; for any other connection the work is complete
    // here.
    if (!dataSet) return S_OK;
    KyrISpecObject_var dimensionFeature(dimension);
    KyrBaseUnknown_var container = dimensionFeature ? KyrAdopt(dimensionFeature->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(dimensionFeature.get(), "") || !KyrCheckPointer(container.get(), "")) return E_UNEXPECTED;

    KyrListValKyrBaseUnknown_var components;
    dataSet->ListComponents(components);
    HRESULT result = S_OK;
    for (int position = 1; position <= components.Size(); ++position) {
        KyrIAnnApplicativeConnector_var connector(components[position].get());
        if (!connector) continue;
        KyrISpecObject_var connectorFeature(connector.get());
        KyrBaseUnknown_var connectorContainer =
            connectorFeature ? KyrAdopt(connectorFeature->GetFeatContainer()) : nullptr;
        if (!KyrCheckPointer(connectorFeature.get(), "") || !KyrCheckPointer(connectorContainer.get(), ""))
            return E_UNEXPECTED;
        // A connector that already has a father is left alone, so one attached earlier is not
        // attached again.
        if (KyrISpecObject_var father = KyrAdopt(connectorFeature->GetFather())) continue;
        // In the dimension's own container the data set aggregates the connector; across
        // containers the connector is given the dimension as its annotation instead.
        if (KyrOmxAreCOMEqual(connectorContainer.get(), container.get())) {
            dataSet->AggregateConnector(connectorFeature.get());
            continue;
        }
        connector->SetAnnotation(dimension);
        // The link is judged by its effect, not by a return code. A miss is remembered as E_FAIL
        // while the loop goes on, so the remaining connectors are still attached.
        if (!HeldByDimension(connectorFeature.get(), dimension)) result = E_FAIL;
    }
    return result;
}
