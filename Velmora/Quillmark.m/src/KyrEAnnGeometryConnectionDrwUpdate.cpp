/*
 * Lists the features on which a geometry connection and a drawing constraint depend in the drawing
 * update. Both classes pass their elements to AppendObservable, which keeps and traces those that
 * qualify. The connection reports an element that does not, while the constraint passes over it.
 * The filter step leaves the connection's list alone and, for a constraint, empties or keeps it
 * according to the protocol.
 */
#include "KyrEAnnGeometryConnectionDrwUpdate.h"

#include "KyrDibAliasName.h"
#include "KyrDrwUpdateTraces.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnGeometryConnectionDrwUpdate, DataExtension, KyrAnnDrwUpdateAdapter, AnnGeometryConnection);
KyrImplementClass(KyrEDrwConstraintDrwUpdate, DataExtension, KyrAnnDrwUpdateAdapter, ConstraintDRW);

namespace {
// Each class reports under its own source name, so the two constants must not be swapped or
// merged.
const char* const kConnectionSource = "Velmora\\Quillmark.m\\src\\KyrEAnnGeometryConnectionDrwUpdate";
const char* const kConstraintSource = "Velmora\\Quillmark.m\\src\\KyrEDrwConstraintDrwUpdate";

// Appends the element when it is an observable of the drawing update, and traces it; false otherwise.
bool AppendObservable(KyrBaseUnknown* element, KyrListValKyrISpecObject_var& dependencies,
                      const KyrDrwUpdateTraceScope& scope) {
    // Being observable admits the element, but its feature is what the list stores, so both
    // interfaces are needed.
    KyrIDrwUpdateObservable_var observable(element);
    KyrISpecObject_var feature(element);
    if (!observable || !feature) return false;
    dependencies.Append(feature);
    // The size is read after the append, so the first dependency is numbered 1.
    g_drwUpdate.TraPrint("%sdependency %d : %s\n", scope.Indentation(), dependencies.Size(),
                         KyrDibAliasName(element).ConvertToChar());
    return true;
}
}  // namespace

KyrListValKyrISpecObject_var KyrEAnnGeometryConnectionDrwUpdate::GetListDependencies() {
    KyrDrwUpdateTraceScope scope("KyrEAnnGeometryConnectionDrwUpdate::GetListDependencies", this);
    KyrListValKyrISpecObject_var dependencies;
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!connection) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kConnectionSource, __LINE__);
        return dependencies;
    }
    KyrListValKyrBaseUnknown_var elements;
    connection->GetGeometries(elements);
    // One to three geometries are accepted. With 0 or 4, say, the method reports and returns an
    // empty list, not a partial one.
    if (elements.Size() < 1 || elements.Size() > 3) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kConnectionSource, __LINE__);
        return dependencies;
    }
    // A rejected element is reported but does not end the loop, so the remaining ones are still
    // listed.
    for (int i = 1; i <= elements.Size(); ++i)
        if (!AppendObservable(elements[i].get(), dependencies, scope))
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kConnectionSource, __LINE__);
    return dependencies;
}

HRESULT KyrEAnnGeometryConnectionDrwUpdate::FilterDependencies(KyrListValKyrBaseUnknown_var&) {
    KyrDrwUpdateTraceScope scope("KyrEAnnGeometryConnectionDrwUpdate::FilterDependencies", this);
    return S_OK;
}

KyrListValKyrISpecObject_var KyrEDrwConstraintDrwUpdate::GetListDependencies() {
    KyrDrwUpdateTraceScope scope("KyrEDrwConstraintDrwUpdate::GetListDependencies", this);
    KyrListValKyrISpecObject_var dependencies;
    KyrIAnnDimConstraintGeomHandler_var handler(GetImpl());
    if (!handler) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kConstraintSource, __LINE__);
        return dependencies;
    }
    // The elements are taken from index 3 down to 1 and the list keeps that order: with observable
    // elements at 1 and 2 only, it holds the second and then the first.
    for (int index = 3; index >= 1; --index) {
        KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(index));
        if (element) AppendObservable(element.get(), dependencies, scope);
    }
    return dependencies;
}

HRESULT KyrEDrwConstraintDrwUpdate::FilterDependencies(KyrListValKyrBaseUnknown_var& dependencies) {
    KyrDrwUpdateTraceScope scope("KyrEDrwConstraintDrwUpdate::FilterDependencies", this);
    int protocol = 0;
    if (FAILED(_GetProtocol(protocol))) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kConstraintSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Protocol 1 drops the dependencies and protocol 2 keeps them as passed in. Any other value
    // fails and leaves the list untouched.
    if (protocol == 1) {
        dependencies = KyrListValKyrBaseUnknown_var();
    } else if (protocol != 2) {
        KyrReportInternalCheck("", "KyrAnnDrwUpdateAdapter::_GetProtocol returns an unexpected value!",
                               kConstraintSource, __LINE__);
        return E_UNEXPECTED;
    }
    return S_OK;
}
