// The dimension model's re-association: a dimension moved onto new selections (a new geometry connection computed
// as for a new dimension, the old one removed, the dimension's settings kept), the connector of one reference
// rerouted onto another element, and the dimension's current reference geometries with the ambiguity points they
// give the new selections.
#include <cmath>
#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnDescription.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimDimensionGraphicServices.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimFactoryServices.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrISketchEditor.h"
#include "KyrISketchExternalReferences.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathVector2D.h"

namespace {
using namespace KyrDrwDimDimensionMdlParts;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// ReplaceReferences works in mode 1 and goes back to mode 2 at the end, or through
// ReassociationRestore when it leaves early.
constexpr int kDrivingMode = 2;
constexpr int kMeasuredMode = 1;

// The candidate anchors of a re-selected reference, in the order they are tried: (kind, point kind).
constexpr int kCandidates[9][2] = {{3, 1}, {0, 8}, {1, 9}, {3, 6}, {3, 7}, {3, 5}, {3, 2}, {3, 3}, {3, 10}};

// Words of an associativity record read and set here.
constexpr int kKindWord = 1;
constexpr int kPointKindWord = 2;

// A reference that gets no ambiguity point: attached as a whole (kind 2) or by its centre (point kind 7).
bool NeedsNoAmbiguityPoint(const KyrAnnAssociativity& record) {
    // One word is enough to decide. A record (3, 7) qualifies through its point kind and (2, 0)
    // through its kind, while (3, 1) does not qualify and goes on to the anchor search.
    return record.GetInt(kKindWord) == 2 || record.GetInt(kPointKindWord) == 7;
}

// The normal of the dimension line: v from its first to its second point (normalised when asked), turned by +90
// degrees. False, normal untouched, for a dimension without line points or a line that gives no direction.
bool DimLineNormal(KyrIDrwDimDimension* dimension, bool normalise, KyrMathVector2D& normal) {
    KyrMathPoint2D p1, p2, p3;
    KyrDrwDimDimensionGraphicServices::GetDimLinePoints(dimension, p1, p2, p3);
    // With line points (0, 0) and (3, 4), v is (3, 4). Normalised it becomes (0.6, 0.8) and the
    // normal is (-0.8, 0.6); without normalising, the normal is (-4, 3) and keeps the length of
    // the line.
    KyrMathVector2D v = p2 - p1;
    if (!std::isfinite(v.GetX()) || !std::isfinite(v.GetY())) return false;
    if (normalise && !v.Normalize()) return false;
    if (!normalise && v.GetX() == 0.0 && v.GetY() == 0.0) return false;
    normal = KyrMathVector2D(-v.GetY(), v.GetX());
    return true;
}

// Sets the selection's ambiguity point to the anchor of its geometry nearest to its selection point: the anchor
// for the first record, then each candidate in order when strictly nearer (ties keep the earlier). Nothing is set
// when no anchor can be computed or the selection has no selection point.
void SetNearestAnchor(KyrAnnSelection* selection, const KyrAnn2DGeometry& geometry, int type,
                      const KyrAnnAssociativity& first, const KyrMathVector2D* normal) {
    KyrMathPoint2D picked;
    // The selection point is what all distances are measured from, so without it no anchor can be
    // preferred and the selection is left as it was.
    if (FAILED(selection->GetPoint(picked))) return;
    KyrMathPoint2D best;
    // A first anchor with an infinite or NaN coordinate counts as not found. Otherwise it would
    // poison the comparisons below: a distance to NaN compares false with everything, and no later
    // candidate could replace it.
    bool found = SUCCEEDED(geometry.GetAnchorPoint(type, first, normal, best)) && std::isfinite(best.GetX()) &&
                 std::isfinite(best.GetY());
    for (const auto& candidate : kCandidates) {
        KyrAnnAssociativity record;
        record.SetInt(kKindWord, candidate[0]);
        record.SetInt(kPointKindWord, candidate[1]);
        KyrMathPoint2D anchor;
        if (FAILED(geometry.GetAnchorPoint(type, record, normal, anchor))) continue;
        if (!std::isfinite(anchor.GetX()) || !std::isfinite(anchor.GetY())) continue;
        // The first usable anchor is taken whatever its distance; after that only a strictly
        // smaller distance wins. With distances 5, 3 and 3 in order, the second anchor replaces
        // the first and the third is passed over.
        if (!found || anchor.DistanceTo(picked) < best.DistanceTo(picked)) {
            best = anchor;
            found = true;
        }
    }
    if (!found) return;
    selection->SetAmbiguityPoint(best);
    selection->SetInfo(2);
}

// Gives null both for a null selection and for one of another kind, so callers test only the
// result before they call FormatReliantData.
KyrAnn3D2DSelection* As3D2D(KyrAnnSelection* selection) {
    return selection && selection->IsAKindOf(KyrAnn3D2DSelection::ClassName())
               ? static_cast<KyrAnn3D2DSelection*>(selection)
               : nullptr;
}

// What a re-association changes before it is done, set back on every way out that does not finish it: the
// subscriptions of the feature and of the early object, then the driving mode.
struct ReassociationRestore {
    // The destructor uses these pointers without testing them. That holds because wasDriving is
    // set only after the handler was checked, and unsubscribed only after both subscribers were
    // checked; keep that order when adding a way out.
    KyrIAnnDimConstraintGeomHandler_var handler;
    bool wasDriving = false;
    KyrIDrwSubscriber_var feature, early;
    bool unsubscribed = false;
    bool done = false;

    ~ReassociationRestore() {
        if (done) return;
        if (unsubscribed) {
            feature->Subscribe();
            early->Subscribe();
        }
        if (wasDriving) handler->SetConstraintMode(kDrivingMode);
    }
};
}  // namespace

// Reads the dimension's present geometries through the representation of its constraint or
// parameter. The two lists are filled in step, so entry i of one belongs to entry i of the other.
// They are emptied first and emptied again when a parent cannot be read, so a failure never leaves
// a partial result; a count of 0 succeeds with empty lists. The mode is written before the parents
// are read and can therefore change even when E_FAIL is returned.
HRESULT KyrDrwDimDimensionMdl::GetReferenceGeometries(KyrIDrwDimDimension* dimension, int& mode,
                                                      std::vector<KyrAnn2DGeometry>& geometries,
                                                      std::vector<KyrAnnAssociativity>& associativities) {
    geometries.clear();
    associativities.clear();
    if (!dimension) return E_FAIL;
    KyrBaseUnknown_var constraint = ConstraintOrParameterOf(KyrIDrwDimDimension_var(dimension));
    KyrIDrwDimRepresentation_var representation(constraint.get());
    if (!representation) return E_FAIL;
    const KyrAnnConfiguration configuration(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 0);
    KyrAnnDescription description(20, configuration);
    KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
    int count = 0;
    const HRESULT read = representation->GetAnnParents(count, parents, description, configuration);
    // The parents come back as raw pointers that this method has to delete. They are taken over
    // before the status is tested, so those handed out by a failing read are released too.
    std::vector<std::unique_ptr<KyrAnnAnnotable>> held;
    for (KyrAnnAnnotable* parent : parents)
        if (parent) held.emplace_back(parent);
    // The array has three slots, so a count outside 0 to 3 would index past it in the loop below.
    if (FAILED(read) || count < 0 || count > 3) return E_FAIL;
    mode = description.GetMode();
    for (int i = 0; i < count; ++i) {
        KyrAnnAnnotable* parent = parents[i];
        KyrAnn2DGeometry geometry;
        KyrAnnAssociativity associativity;
        bool ok = parent != nullptr;
        // A KyrAnnParent has its 2D data computed before its geometry is asked for; if that fails,
        // the && chain skips both reads and the whole call fails.
        if (ok)
            if (auto* annParent = dynamic_cast<KyrAnnParent*>(parent))
                ok = SUCCEEDED(annParent->Compute2DDataFor3DParent());
        ok = ok && SUCCEEDED(parent->Get2DGeometry(geometry, 0)) && SUCCEEDED(parent->GetAssociativity(associativity));
        if (!ok) {
            geometries.clear();
            associativities.clear();
            return E_FAIL;
        }
        geometries.push_back(geometry);
        associativities.push_back(associativity);
    }
    return S_OK;
}

// Gives exactly one geometry and one map entry per selection, even for a null selection, which
// gets a default geometry. Callers depend on this: the list of selections counts from 1 and the
// vectors from 0, so the selection at position 3 is always entry 2. Each map entry starts at -1,
// meaning no partner yet.
void KyrDrwDimDimensionMdl::CollectSelection2DGeometries(KyrListPtrKyrAnnSelection& selections,
                                                         std::vector<KyrAnn2DGeometry>& geometries,
                                                         std::vector<int>& map) {
    geometries.clear();
    map.clear();
    for (int position = 1; position <= selections.Size(); ++position) {
        KyrAnnSelection* selection = selections[position];
        KyrAnn2DGeometry geometry;
        if (KyrCheckPointer(selection, "")) {
            if (KyrAnn3D2DSelection* seen = As3D2D(selection))
                seen->FormatReliantData(3, 0, KyrAnn3DType{}, 0, nullptr, 0);
            selection->Get2DGeometry(geometry, 0);
        }
        geometries.push_back(geometry);
        map.push_back(-1);
    }
}

// Completes a pairing by geometry type, working on a copy so that the caller's map is untouched
// when 1 is returned. With new types 3 and 5, old types 5 and 3 and nothing paired, the map
// becomes {1, 0}. With two free old geometries of type 3 and a new one of type 3, the result is 1.
// If the map already pairs one of those two, a single free one remains and is taken. A new
// geometry without any match stays at -1 and is no failure.
int KyrDrwDimDimensionMdl::MatchGeometriesByType(const std::vector<KyrAnn2DGeometry>& newGeometries,
                                                 const std::vector<KyrAnn2DGeometry>& oldGeometries,
                                                 std::vector<int>& map) {
    std::vector<int> pairing = map;
    pairing.resize(newGeometries.size(), -1);
    std::vector<bool> taken(oldGeometries.size(), false);
    // An entry naming no old geometry, or one named already, counts as no partner.
    for (int& j : pairing) {
        // The range is tested before the lookup in taken, so a stale or negative index cannot read
        // outside the vector. For duplicates the first entry keeps the partner: {0, 0} becomes {0,
        // -1}.
        if (j < 0 || j >= static_cast<int>(taken.size()) || taken[size_t(j)])
            j = -1;
        else
            taken[size_t(j)] = true;
    }
    for (size_t i = 0; i < newGeometries.size(); ++i) {
        // A geometry paired already keeps its partner.
        if (pairing[i] != -1) continue;
        int partner = -1;
        for (size_t j = 0; j < oldGeometries.size(); ++j) {
            // Partners taken earlier in this same loop are skipped as well, so the order of the
            // new geometries can decide whether a second candidate is still free.
            if (taken[j] || oldGeometries[j].GetGeometryType() != newGeometries[i].GetGeometryType()) continue;
            // Two free old geometries of the type: the pairing cannot be trusted.
            if (partner != -1) return 1;
            partner = static_cast<int>(j);
        }
        if (partner == -1) continue;
        pairing[i] = partner;
        taken[size_t(partner)] = true;
    }
    map = pairing;
    return 0;
}

// Gives each new selection the ambiguity point that suits the old reference it replaces. Old and
// new geometries are paired by identity first and by type for the rest, and the partner's
// associativity record then steers the anchor search. ReplaceReferences calls this before it
// computes the connection and does not look at the status.
HRESULT KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(KyrListPtrKyrAnnSelection& selections,
                                                              KyrIDrwDimDimension* dimension) {
    if (!dimension) return S_FALSE;
    int type = 0;
    std::vector<KyrAnn2DGeometry> oldGeometries;
    std::vector<KyrAnnAssociativity> associativities;
    const HRESULT read = GetReferenceGeometries(dimension, type, oldGeometries, associativities);
    // The pairing needs as many old geometries as selections; two old ones against one selection,
    // for example, go to the connector-based variant. An empty old list is let through: every map
    // entry then stays at -1 and no selection is changed.
    if (FAILED(read) || (!oldGeometries.empty() && static_cast<int>(oldGeometries.size()) != selections.Size()) ||
        oldGeometries.size() != associativities.size())
        return UpdateConnectorAmbiguityPoints(selections, dimension);

    std::vector<KyrAnn2DGeometry> newGeometries;
    std::vector<int> map;
    CollectSelection2DGeometries(selections, newGeometries, map);

    // Pairing by identity, each old geometry taken once.
    std::vector<bool> taken(oldGeometries.size(), false);
    bool unpaired = false;
    for (size_t i = 0; i < newGeometries.size(); ++i) {
        for (size_t j = 0; j < oldGeometries.size(); ++j) {
            // IsIdentical answers 0 for a match. Skipping the taken ones lets two identical new
            // geometries pair with two identical old ones instead of both claiming the first.
            if (taken[j] || newGeometries[i].IsIdentical(oldGeometries[j]) != 0) continue;
            map[i] = static_cast<int>(j);
            taken[j] = true;
            break;
        }
        if (map[i] == -1) unpaired = true;
    }
    // A result of 1 means the types leave more than one choice. The method then stops before the
    // loop below, so even the selections paired by identity get no ambiguity point.
    if (unpaired && !oldGeometries.empty() && MatchGeometriesByType(newGeometries, oldGeometries, map) == 1)
        return S_OK;

    KyrMathVector2D normal;
    const bool hasNormal = DimLineNormal(dimension, true, normal);
    for (int position = 1; position <= selections.Size(); ++position) {
        const int j = map[size_t(position - 1)];
        KyrAnnSelection* selection = selections[position];
        if (j < 0 || j >= static_cast<int>(associativities.size()) || !selection) continue;
        KyrAnnAssociativity record = associativities[size_t(j)];
        if (NeedsNoAmbiguityPoint(record)) {
            selection->SetInfo(1);
            continue;
        }
        // The record is a copy of the old one: it keeps its kind word, but its point kind is
        // cleared. The first anchor tried thus follows the old kind without being tied to the old
        // point, and the candidates can still beat it by distance.
        record.SetInt(kPointKindWord, 0);
        SetNearestAnchor(selection, newGeometries[size_t(position - 1)], type, record, hasNormal ? &normal : nullptr);
    }
    return S_OK;
}

// Used when the old geometries cannot be matched one to one with the selections. It works from the
// associativity records of the connectors alone and does not pair them with particular selections.
// S_FALSE is returned also after the points were set, so it does not mean that nothing was done.
HRESULT KyrDrwDimDimensionMdl::UpdateConnectorAmbiguityPoints(KyrListPtrKyrAnnSelection& selections,
                                                              KyrIDrwDimDimension* dimension) {
    if (!dimension) return S_FALSE;
    KyrBaseUnknown_var constraint = ConstraintOrParameterOf(KyrIDrwDimDimension_var(dimension));
    KyrIAnnGeometryConnection_var connection(constraint.get());
    if (!connection) return S_FALSE;
    KyrListValKyrBaseUnknown_var components;
    if (!KyrCheckBool(SUCCEEDED(connection->GetGeometries(components)), "")) return E_UNEXPECTED;
    std::vector<KyrAnnAssociativity> records;
    for (int position = 1; position <= components.Size(); ++position) {
        KyrIDrwConnector_var connector(components[position].get());
        // Components that are not connectors are skipped, so the records may be fewer than the
        // components and their index says nothing about a selection.
        if (!connector) continue;
        KyrAnnAssociativity record;
        connector->GetAssociativity(record);
        records.push_back(record);
    }

    std::vector<KyrAnn2DGeometry> newGeometries;
    std::vector<int> map;
    CollectSelection2DGeometries(selections, newGeometries, map);
    KyrMathVector2D normal;
    const bool hasNormal = DimLineNormal(dimension, false, normal);
    const int type = dimension->GetDimType();
    for (int position = 1; position <= selections.Size(); ++position) {
        KyrAnnSelection* selection = selections[position];
        if (!selection) continue;
        const KyrAnn2DGeometry& geometry = newGeometries[size_t(position - 1)];
        // Only geometries of type 3 may use up a record that needs no ambiguity point, and each
        // record serves once. With two such selections and one such record, the first selection
        // gets info 1 and the second goes through the anchor search.
        if (geometry.GetGeometryType() == 3) {
            bool usedUp = false;
            for (auto record = records.begin(); record != records.end(); ++record) {
                if (!NeedsNoAmbiguityPoint(*record)) continue;
                // Erasing invalidates the iterator, so the loop has to be left at once.
                records.erase(record);
                usedUp = true;
                break;
            }
            if (usedUp) {
                selection->SetInfo(1);
                continue;
            }
        }
        KyrAnnAssociativity first;
        first.SetInt(kPointKindWord, 0);
        SetNearestAnchor(selection, geometry, type, first, hasNormal ? &normal : nullptr);
    }
    return S_FALSE;
}

// Works in three stages. The settings are read and the new connection is computed while the
// dimension still stands on its old one; then, with both subscriptions off, the old connection is
// removed and the new one associated; last, the saved settings are written back and the dimension
// is built and updated. The stages cannot trade places, since the settings are read from the
// dimension line before the association and written to it after.
HRESULT KyrDrwDimDimensionMdl::ReplaceReferences(KyrListPtrKyrAnnSelection& selections, int reposition) {
    if (!KyrCheckBool(selections.Size() > 0, "")) return E_UNEXPECTED;
    KyrBaseUnknown* self = Self(this);
    KyrBaseUnknown_var keep(self);
    KyrIDrwDimDimension_var dimension(self);
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;

    // The old connection; one reached through an applicative connector is not re-associated.
    KyrIAnnGeometryConnection_var oldConnection;
    {
        KyrBaseUnknown* holder = nullptr;
        const HRESULT status = dimension->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        if (SUCCEEDED(status) && held) {
            oldConnection = KyrIAnnGeometryConnection_var(held.get());
            if (!KyrCheckPointer(oldConnection.get(), "")) return E_UNEXPECTED;
            KyrListValKyrBaseUnknown_var targets;
            oldConnection->GetGeometries(targets);
            for (int position = 1; position <= targets.Size(); ++position)
                if (KyrIAnnApplicativeConnector_var(targets[position].get())) return E_FAIL;
        }
    }

    KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    if (!facade) return E_FAIL;

    // Versions below 52000 are all replaced by 51901: 50000 becomes 51901, while 52000 and above
    // are used as they are.
    int version = GetDimStyleVersion();
    if (version < 52000) version = 51901;
    const KyrAnnConfiguration configuration(version, 0, 1.0, 0);

    ReassociationRestore restore;
    restore.handler = KyrIAnnDimConstraintGeomHandler_var(self);
    if (!KyrCheckPointer(restore.handler.get(), "")) return E_UNEXPECTED;
    int constraintMode = 0;
    restore.handler->GetConstraintMode(constraintMode);
    // The switch is remembered only when it succeeded, so the driving mode is not set at the end
    // on a dimension that never left it.
    if (constraintMode == kDrivingMode && SUCCEEDED(restore.handler->SetConstraintMode(kMeasuredMode)))
        restore.wasDriving = true;

    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), "")) return E_UNEXPECTED;
    const KyrDrwDimType type = KyrDrwDimType(dimension->GetDimType());
    double shift = 5.0;
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(1);
    const KyrDimPositioningMode positioningMode = line->GetPositioningInformations(shift, domain);
    int measuringMode = 0, representationMode = 0;
    KyrBaseUnknown_var directionElement;
    double angle = 0.0;
    GetDirection(measuringMode, representationMode, directionElement, angle);

    KyrIDrwDimDimensionMdl_var model(self);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;

    double keptPosition[2] = {0.0, 0.0};
    // The old position is kept when no repositioning is asked, and also when
    // HasImpossibleUpdateColor answers non-zero, whatever the caller asked. The flag decides
    // twice: whether a position is passed to the connection and whether a default one is computed
    // at the end.
    const bool keepPosition = reposition == 0 || HasImpossibleUpdateColor(nullptr) != 0;
    if (keepPosition) {
        double point2[2] = {0.0, 0.0}, point3[2] = {0.0, 0.0};
        int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        dimension->GetLgcDimLineData(keptPosition, &v1, &v2, point2, &v3, &v4, &v5, point3);
    }

    std::unique_ptr<KyrDrwDimDirection> direction;
    // Mode 4 is kept only when the direction is given by an angle alone. With a direction element
    // it becomes mode 3, no direction object is made, and SetDirection later receives an empty
    // element and the angle 0.
    if (measuringMode == 4) {
        if (!directionElement)
            direction = std::make_unique<KyrDrwDimDirection>(angle, 1, configuration);
        else
            measuringMode = 3;
    }

    UpdateSelectionAmbiguityPoints(selections, dimension.get());
    for (int position = 1; position <= selections.Size(); ++position) {
        KyrAnnSelection* selection = selections[position];
        if (!KyrCheckPointer(selection, "")) continue;
        // Has to come after the ambiguity points: collecting the geometries there formatted these
        // selections for mode 3, and the connection is to be computed with the dimension's own
        // measuring mode.
        if (KyrAnn3D2DSelection* seen = As3D2D(selection))
            seen->FormatReliantData(measuringMode, 0, KyrAnn3DType{}, 0, nullptr, 0);
    }

    KyrDrwDimType newType = KyrDrwDimType(20);
    int connectionKind = -1;
    int strength = 3;
    KyrIAnnGeometryConnection_var connection;
    KyrListValKyrBaseUnknown_var limiting;
    KyrAnnDescription description(20, configuration);
    const KyrIDrwConnector_var connectors[3];
    KyrDrwDimAngleSector sector = KyrDrwDimAngleSector(-1);

    KyrIAnnEltInContext_var inContext(self);
    if (!KyrCheckPointer(inContext.get(), "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context;
    inContext->GetPresentationContext(context);
    if (!KyrCheckPointer(context.get(), "")) return E_UNEXPECTED;

    // Captures by reference, so a second call uses the converted selections and writes its results
    // into the same variables as the first.
    auto connect = [&](int associativity) {
        return KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
            type, context.get(), selections, keepPosition ? keptPosition : nullptr,
            KyrDrwDimMeasuringMode(measuringMode), KyrDrwDimRepresentationMode(representationMode), direction.get(),
            shift, 2, associativity, connectors, newType, connectionKind, strength, connection, limiting, description,
            domain, shift, sector, false);
    };
    // The first attempt asks for associativity 1. When it fails, the selections are converted to
    // 2D and a second attempt is made with 0; if the conversion fails, the second attempt is not
    // made. Nothing has been unsubscribed yet at this point.
    if (FAILED(connect(1))) {
        if (!KyrDrwDimFactoryServices::ConvertSelectionsTo2D(selections, KyrDrwDimMeasuringMode(measuringMode)) ||
            FAILED(connect(0)))
            return E_FAIL;
    }
    if (!connection) return E_FAIL;

    const double value = description.GetValue();
    // A value beyond a half turn in either direction means the other sector: 4.0 exceeds pi (about
    // 3.14) and switches it, 2.0 does not. The sector is written to the dimension only when the
    // new type is 4.
    if (value < -KyrPI || value > KyrPI) KyrDrwDimServices::GetComplementaryAngleSector(sector, sector);

    restore.feature = KyrIDrwSubscriber_var(self);
    KyrIEarlySpec_var dimensionEarly = KyrDrwDimServices::GetDimensionEarly(self);
    restore.early = KyrIDrwSubscriber_var(dimensionEarly.get());
    // Until the dimension is associated with it, a way out removes the new connection.
    struct Pending {
        // Declared after restore and therefore destroyed before it: on an early exit the new
        // connection is deleted first, and only then are the subscriptions and the driving mode
        // set back.
        KyrIAnnGeometryConnection_var connection;
        ~Pending() {
            if (connection) KyrAnnModelToolbox::DeleteSpec(connection.get());
        }
    } pending{connection};
    if (!KyrCheckPointer(restore.feature.get(), "") || !KyrCheckPointer(restore.early.get(), "")) return E_UNEXPECTED;
    restore.early->Unsubscribe();
    restore.feature->Unsubscribe();
    restore.unsubscribed = true;

    // Made measured, the dimension stands on the constraint the switch made in place of its old connection (the
    // old one is deleted already): that is the one removed, so that it does not stay behind in the sketch.
    KyrBaseUnknown_var oldFeature(oldConnection.get());
    if (restore.wasDriving) {
        KyrBaseUnknown* holder = nullptr;
        const HRESULT status = dimension->GetConstraintOrParameter(holder);
        oldFeature = KyrAdopt(holder);
        // A failed query must not lead to a deletion, so the holder is dropped and the removal
        // below is skipped.
        if (FAILED(status)) oldFeature = nullptr;
        oldConnection = KyrIAnnGeometryConnection_var(oldFeature.get());
    }
    if (oldFeature) {
        // The holder need not be a geometry connection. If it is one, its definition and its
        // targets are removed before the feature itself is deleted; otherwise only the deletion is
        // done.
        if (oldConnection) {
            if (KyrIAnnGeometryConnectionServices_var services{oldConnection.get()})
                if (!KyrCheckBool(SUCCEEDED(services->RemoveGeometryConnectionDefinition()), ""))
                    return E_UNEXPECTED;
            if (!KyrCheckBool(oldConnection->RemoveAllTargets() == S_OK, "")) return E_UNEXPECTED;
        }
        KyrAnnModelToolbox::DeleteSpec(oldFeature.get());
    }
    pending.connection = nullptr;
    if (!KyrCheckBool(KyrDrwDimLocalServices::AssociateDimToGeometryConnection(self, connection.get()) == S_OK, ""))
        return E_UNEXPECTED;

    double newAngle = 0.0;
    if (direction) direction->GetRefAngle(newAngle);
    SetDirection(measuringMode, representationMode, KyrBaseUnknown_var(), newAngle);
    line->SetPositioningMode(positioningMode);
    line->SetPositioningShift(shift);
    line->SetPositioningDomain(domain);
    // The sector starts at -1 and is meaningful here only for type 4; other types keep the sector
    // they have.
    if (newType == 4) dimension->SetAngleSector(int(sector));
    if (limiting.Size() > 0) SetLimitingElements(limiting, 1);
    SetCreationType(strength);

    double position[2] = {keptPosition[0], keptPosition[1]};
    // Without a kept position, a default one is computed from the first six of the seven points of
    // the new description.
    if (!keepPosition) {
        KyrMathPoint2D points[7];
        description.GetPoints(points);
        double p[6][2];
        for (int k = 0; k < 6; ++k) {
            p[k][0] = points[k].GetX();
            p[k][1] = points[k].GetY();
        }
        KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(p[0], p[1], p[2], p[3], p[4], p[5], newType, position,
                                                               dimension.get());
    }
    KyrDrwBrokenViewServices::ConvertPointInBrokenView(context.get(), dimension.get(), position, 0);
    dimension->SetPosition(position);

    Build(15);

    // Set before subscribing again, so that the destructor does not repeat it. From here on the
    // re-association stands, even if the last pointer check returns E_UNEXPECTED.
    restore.done = true;
    restore.feature->Subscribe();
    restore.early->Subscribe();
    // The driving mode returns only after the build, when the dimension already stands on its new
    // connection. The external references and the editor are refreshed only if the context offers
    // those interfaces.
    if (restore.wasDriving) {
        restore.handler->SetConstraintMode(kDrivingMode);
        if (KyrISketchExternalReferences_var references{context.get()}) references->RefreshExternalReferences();
        if (KyrISketchEditor_var editor{context.get()}) editor->RefreshEditor();
    }

    KyrISpecObject_var feature(self);
    if (!KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
    feature->Update();
    return S_OK;
}

// Changes the target of one connector and leaves the dimension's connection in place, unlike
// ReplaceReferences. Every input is checked before the reroute, so a refused index or an element
// without cell or body leaves the connector as it was. Nothing is built or updated here.
HRESULT KyrDrwDimDimensionMdl::RerouteReference(int index, KyrBaseUnknown* element) {
    KyrBaseUnknown* self = Self(this);
    KyrIDrwDimDimension_var dimension(self);
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(element, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(index >= 1 && index <= 3, "")) return E_UNEXPECTED;
    KyrIBRepAccess_var access(element);
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;

    KyrBaseUnknown_var constraint = ConstraintOrParameterOf(dimension);
    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    if (!KyrCheckPointer(handler.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var parents[3];
    // The index counts from 1 and the array from 0: index 2 uses parents[1], which came from
    // GetConstrainedElement(2). All three are adopted, so each reference obtained is also
    // released.
    for (int i = 0; i < 3; ++i) parents[i] = KyrAdopt(handler->GetConstrainedElement(i + 1));
    KyrIDrwConnector_var connector(parents[index - 1].get());
    if (!KyrCheckPointer(connector.get(), "")) return E_UNEXPECTED;

    KyrBaseUnknown_var cell, body;
    access->GetTopoCell(cell);
    access->GetBody(body);
    if (!KyrCheckPointer(cell.get(), "") || !KyrCheckPointer(body.get(), "")) return E_UNEXPECTED;
    return KyrCntrTopoUtilities::RerouteTargetedGeomOnCntr(connector.get(),
                                                           CntrFactTopoSpecZeo(cell.get(), body.get(), 0));
}
