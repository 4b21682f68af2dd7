// The parents of a constraint-driven dimension rebuilt from its constraint-geometry handler, and the record
// that a dimension has driven its 3D.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "KyrDrwDimExpertToolbox.h"

#include "KyrAnnParent.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDimDefinition.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrI2DDirection.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrEdge.h"
#include "KyrFace.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

bool IsDirection(const KyrBaseUnknown_var& parent) {
    return static_cast<bool>(KyrI2DDirection_var(parent.get()));
}

// The faces a fillet's first parent stands between: those its edge bounds in the connector's body, else the
// connector's own faces (also when asking the edge raises a host error). Given to the parent with the body.
void GiveFilletFaces(KyrAnnAnnotable& first, KyrIDrwConnector* connector) {
    auto* parent = dynamic_cast<KyrAnnParent*>(&first);
    KyrBaseUnknown_var body;
    if (!parent || FAILED(KyrCntrTopoUtilities::GetBodyFromConnector(connector, body)) || !body) return;
    KyrListValKyrBaseUnknown_var faces;
    const HRESULT asked = KyrGuarded([&] {
        KyrBaseUnknown_var geometry;
        first.GetGeometry(geometry, -1);
        KyrEdge_var edge(geometry.get());
        KyrListValKyrBaseUnknown_var cells;
        if (edge && SUCCEEDED(edge->GetBoundedCells(body.get(), cells)))
            for (int i = 1; i <= cells.Size(); ++i)
                if (cells[i]) faces.Append(cells[i]);
    });
    if (FAILED(asked) || faces.Size() == 0) {
        faces = KyrListValKyrBaseUnknown_var();
        KyrListValKyrBaseUnknown_var elements;
        KyrCntrTopoUtilities::GetFacesFromElem(connector, elements);
        for (int i = 1; i <= elements.Size(); ++i)
            if (KyrFace_var(elements[i].get())) faces.Append(elements[i]);
    }
    parent->SetBoundedFaces(faces);
    parent->SetBody(body.get());
}
}  // namespace

HRESULT KyrDrwDimExpertToolbox::GetFurtiveParentElement(int index, const KyrDimDefinition* definition, double value,
                                                        const double* points, KyrBaseUnknown_var& element) {
    element = nullptr;
    if (!definition || !points) return E_FAIL;
    // The description's points stay as they are: the computation works on a copy (a radius may move its P5).
    double copy[10];
    std::copy(points, points + 10, copy);
    KyrIUnknownList* computed = nullptr;
    const HRESULT status = KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(
        definition->type, definition, nullptr, &value, nullptr, copy, copy + 2, copy + 4, copy + 6, copy + 8, 0,
        &computed, -1, -1);
    KyrIUnknownList_var geometry = KyrAdopt(computed);
    if (FAILED(status) || !geometry) return status;
    // The list counts its positions from 0, as the parent's index does.
    if (geometry->Count() >= index) geometry->GetElement(index, element);
    return element ? S_OK : status;
}

HRESULT KyrDrwDimExpertToolbox::CreateParentFromHandler(const KyrIAnnDimConstraintGeomHandler_var& handler,
                                                        const KyrBaseUnknown_var& parent, KyrBaseUnknown* view,
                                                        int index, const KyrDimDefinition* definition, double value,
                                                        const double* points, const KyrAnnConfiguration& configuration,
                                                        KyrAnnAnnotable*& made, KyrIDrwConnector_var& connector) {
    connector = KyrIDrwConnector_var(parent.get());
    made = nullptr;
    if (!KyrCheckPointer(handler && view, "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context(view);
    if (!connector) {
        KyrAnnAssociativity record;
        if (handler->GetConstraintType() != 2)
            KyrDrwDimServices::GetCstAssocData(KyrISpecObject_var(handler.get()), record);
        KyrBaseUnknown_var element = parent;
        if (!element && FAILED(GetFurtiveParentElement(index, definition, value, points, element))) element = nullptr;
        if (!element) return E_FAIL;
        KyrListValKyrBaseUnknown_var cells;
        cells.Append(element);
        made = new KyrAnnParent(context, cells, record, configuration);
        return S_OK;
    }
    KyrAnnAssociativity record;
    connector->GetAssociativity(record);
    // The record's version, read as a whole number; one that is not a number or beyond an int counts as none.
    const double stored = record.GetReal(1);
    const int version =
        std::isfinite(stored) && stored > 0.0 && stored < double(INT_MAX) ? static_cast<int>(stored) : 0;
    const KyrAnnConfiguration used = version > 0 ? KyrAnnConfiguration(version, 0, 1.0, 0) : configuration;
    KyrIAnnAnnotableElt_var annotable(connector.get());
    made = new KyrAnnParent(annotable.get(), context.get(), used);
    int size = 0;
    made->GetGeomListSize(size);
    KyrCheckBool(size != 0, "Unexpected Error in KyrDrwDimServices::GetGeomAndAssoc");
    return S_OK;
}

HRESULT KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(KyrBaseUnknown* handlerObject, KyrBaseUnknown* view,
                                                             const KyrDimDefinition* definition, int mode, double value,
                                                             int& count, KyrAnnAnnotable** parents,
                                                             const KyrAnnConfiguration& configuration,
                                                             const double direction[2], const double* points) {
    if (!KyrCheckPointer(handlerObject && view && parents && definition, "")) return E_UNEXPECTED;
    KyrIAnnDimConstraintGeomHandler_var handler(handlerObject);
    if (!KyrCheckPointer(handler, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrBaseUnknown_var read[3];
    int listed = 0;
    for (int i = 0; i < 3; ++i) {
        read[i] = KyrAdopt(handler->GetConstrainedElement(i + 1));
        if (read[i]) ++listed;
    }
    int constraintMode = 1;
    handler->GetConstraintMode(constraintMode);
    const int constraintType = handler->GetConstraintType();
    // A driving constraint's measuring direction is no parent of the dimension (the count stays as read).
    if (constraintMode == 2) {
        if (constraintType == 2 && listed == 3 && IsDirection(read[2])) read[2] = nullptr;
        if (constraintType == 6 && listed == 2 && IsDirection(read[1])) read[1] = nullptr;
    }
    count = 0;
    const int expected = KyrDrwDimServices::GetExpectedNbParents(constraintType, definition->type);
    for (int i = 2; i >= 0; --i) {
        if (!read[i]) continue;
        const int availability = KyrDrwDimServices::IsParentAvailable(read[i]);
        if (availability == 0 || availability == 4) {
            read[i] = nullptr;
            --listed;
        }
    }
    // Too few parents left: every one is rebuilt from the geometry equivalent to the dimension.
    if (expected >= 1 && listed < expected)
        for (int i = 0; i < expected && i < 3; ++i) read[i] = nullptr;

    std::vector<std::unique_ptr<KyrAnnAnnotable>> made;
    KyrIDrwConnector_var firstConnector;
    for (int i = 0; i < expected && i < 3; ++i) {
        KyrAnnAnnotable* parent = nullptr;
        KyrIDrwConnector_var connector;
        const HRESULT created = CreateParentFromHandler(handler, read[i], view, i, definition, value, points,
                                                        configuration, parent, connector);
        if (FAILED(created)) {
            delete parent;
            return E_FAIL;  // the parents made so far go with the vector
        }
        if (i == 0) firstConnector = connector;
        if (parent) made.emplace_back(parent);
    }
    int appended = 0;
    for (auto& parent : made) parents[appended++] = parent.release();
    count = appended;
    if (constraintType == 2) MatchDistanceCstSides(handler, mode, count, parents, value, direction, configuration);
    // A fillet's first parent stands between faces, which its expert reads.
    if (definition->type == 23 && count >= 1 && parents[0] && firstConnector && KyrIConnector_var(firstConnector.get()))
        GiveFilletFaces(*parents[0], firstConnector.get());
    return S_OK;
}

HRESULT KyrDrwDimExpertToolbox::Set3DHasBeenDriven(const KyrBaseUnknown_var& dimension) {
    KyrISpecObject_var feature(dimension.get());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
    if (!status) return E_FAIL;
    const int size = status->GetListSize();
    const int n = size >= 1 ? status->GetInteger(1) : 0;
    // A count below 1 or beyond the stored values tells nothing.
    if (n < 1 || n > size - 1) return E_FAIL;
    std::vector<int> values;
    for (int i = 2; i <= n + 1; ++i) values.push_back(status->GetInteger(i));
    const auto holds = [&values](int code) {
        for (int v : values)
            if (v == code) return true;
        return false;
    };
    if (!holds(7)) return E_FAIL;
    if (!holds(8)) {
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey* key = access ? access->GetAttrKey("StatusAttr") : nullptr;
        if (!KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        access->UnsetAttributeValue(key);
        access->SetInteger(key, n + 1);
        for (int v : values) access->SetInteger(key, v);
        access->SetInteger(key, 8);
    }

    // A host error of the build is a failure; one raised while the context opens or closes passes on.
    GkxTkCompatCtx context;
    bool noModel = false;
    const HRESULT built = KyrGuarded([&] {
        KyrIDrwDimDimensionMdl_var model(dimension.get());
        if (!model) {
            noModel = true;
            return;
        }
        model->Build(25);
    });
    if (noModel) {
        KyrCheckPointer(false, KYR_CHECK_NULL_HANDLER);
        return E_UNEXPECTED;
    }
    return FAILED(built) ? E_FAIL : S_OK;
}
