/*
 * Gathers the draw items that a connector generates in a view and packs them into a bag for an
 * associative position or orientation. ComputeBagOfItemsFromConnector first decides whether the
 * view may be queried, then has the item list computed, and filters that list by kind and product.
 * The list comes from one of two searches, chosen by the version stored on the reference, so
 * existing references keep the search that goes with their version. Each search tries narrow
 * queries first and widens only while the list is empty. S_FALSE from a search means it looked and
 * found nothing, which still yields an empty bag, whereas a failure yields none.
 */
#include "KyrBagOfItemToolbox.h"

#include <cmath>
#include <string>

#include "KyrAnn2DGeometry.h"
#include "KyrAssocPosToolbox.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrCntrUtilities.h"
#include "KyrDftDimensionTraces.h"
#include "KyrDibTolerances.h"
#include "KyrEdge.h"
#include "KyrFace.h"
#include "KyrIAnn2DSymbol.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDftBalloon.h"
#include "KyrIDftRough.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwLeader.h"
#include "KyrIDrwRough.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwLock.h"
#include "KyrIHlrView.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrVertex.h"

namespace {
KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrBagOfItemToolbox");

// The alias name of an object for the traces; empty for one that is no feature.
std::string AliasOf(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    return feature ? std::string(feature->GetName().ConvertToChar()) : std::string();
}

unsigned AddressOf(const void* object) {
    // Keeps the low 32 bits of the address, to fit the %x of the traces; it identifies an object
    // in a log and cannot be turned back into a pointer.
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}

// Zero also stands for a reference that is no associative position, which is what makes the newer
// search look at the orientation version instead.
int PositionVersion(KyrBaseUnknown* reference) {
    KyrIDrwAssociativePosition_var position(reference);
    return position ? position->GetVersion() : 0;
}

// The draw items of a generated-item list (entries that are no draw items dropped).
void AppendGenItems(const KyrIDrwConnector_var& connector, int filter, KyrListValKyrIDrawItem_var& items) {
    // Adds to the list without clearing it, so callers can chain queries with different filters.
    // The status of the query is not looked at: whatever was found is used.
    KyrListValKyrBaseUnknown_var found;
    KyrCntrUtilities::GetGenItems(connector.get(), found, 0, filter);
    for (int k = 1; k <= found.Size(); ++k)
        if (KyrIDrawItem_var item = found[k].get()) items.Append(item);
}

// Whether two 2D directions are parallel within t, in either sense.
bool Parallel(const KyrMathVector2D& a, const KyrMathVector2D& b, double t) {
    // Compares components, so both vectors must be of unit length. The second half accepts
    // opposite senses: (1, 0) and (-1, 0) differ by 2 in X, but their sums are both 0.
    return (std::fabs(a.GetX() - b.GetX()) <= t && std::fabs(a.GetY() - b.GetY()) <= t) ||
           (std::fabs(a.GetX() + b.GetX()) <= t && std::fabs(a.GetY() + b.GetY()) <= t);
}

// Coincident points give (0, 0) rather than a division by zero. From (0, 0) to (3, 4) the length
// is 5 and the result (0.6, 0.8).
KyrMathVector2D UnitDirection(const KyrMathPoint2D& from, const KyrMathPoint2D& to) {
    KyrMathVector2D d = to - from;
    const double n = std::sqrt(d.GetX() * d.GetX() + d.GetY() * d.GetY());
    return n > 0.0 ? KyrMathVector2D(d.GetX() / n, d.GetY() / n) : KyrMathVector2D(0.0, 0.0);
}

// The items whose geometry is a line on the line of the ends given; the list stays as it was when none passes.
void KeepItemsOnLine(const KyrMathPoint2D& Q, const KyrMathPoint2D& end, KyrListValKyrIDrawItem_var& items) {
    // The same tolerance serves as a distance between points and as a bound on the components of
    // unit directions.
    const double t = KyrDibTolerances::GetTolerance(1);
    const KyrMathVector2D D = UnitDirection(Q, end);
    KyrListValKyrIDrawItem_var passing;
    for (int k = 1; k <= items.Size(); ++k) {
        KyrAnn2DGeometry geometry;
        if (!items[k] || FAILED(items[k]->GetAnn2DGeometry(geometry)) || geometry.GetGeometryType() != 2) continue;
        const std::vector<KyrMathPoint2D>& ends = geometry.GetPoints();
        if (ends.size() < 2) continue;
        const KyrMathPoint2D& q = ends[0];
        if (!Parallel(D, UnitDirection(q, ends[1]), t)) continue;
        // Parallel is not enough, the item must lie on the same line, so the direction from its
        // start to Q must be parallel too. With Q (0, 0) and end (10, 0), an item from (20, 0) to
        // (30, 0) passes, while one from (0, 5) to (10, 5) fails because its start sees Q along
        // (0, -1). The distance is tested first because two nearly coincident points give no
        // usable direction.
        if (q.DistanceTo(Q) < t || Parallel(D, UnitDirection(q, Q), t)) passing.Append(items[k]);
    }
    if (passing.Size() > 0) items = passing;
}

// The product the connector's items must come from: the connector's product instance.
KyrBaseUnknown_var ProductReferenceOf(const KyrIDrwConnector_var& connector) {
    return KyrCntrUtilities::GetProduct(connector.get());
}

// An empty bag of the view, made by its legacy annotation services; null without them.
KyrIDrwBagOfItems_var NewBag(const KyrIAnnViewSpec_var& viewSpec) {
    KyrIAnnViewLegacyServices_var services(viewSpec.get());
    KyrIDrwBagOfItems_var bag;
    if (!services || FAILED(services->GetBagOfItems(bag))) return nullptr;
    return bag;
}

// The annotation owning the reference (through a leader of it: depth 1) answering one of the two interfaces:
// depth + 1; else 0.
template <class First, class Second>
int OwnedBy(KyrBaseUnknown* reference) {
    KyrISpecObject_var feature(reference);
    if (!feature) return 0;
    KyrISpecObject_var annotation = KyrAdopt(feature->GetFather());
    if (!annotation) return 0;
    int depth = 0;
    // Climbs at most one leader. A reference directly under a balloon gives 1, and one under a
    // leader of that balloon gives 2.
    if (KyrIDrwLeader_var(annotation.get())) {
        annotation = KyrAdopt(annotation->GetFather());
        depth = 1;
    }
    if (!annotation) return 0;
    if (KyrSmartPtr<First>(annotation.get()) || KyrSmartPtr<Second>(annotation.get())) return depth + 1;
    return 0;
}
}  // namespace

// More than a yes or no: the newer search compares the answer with 1 to single out references held
// directly by the annotation.
int KyrBagOfItemToolbox::IsABalloonAssoc(KyrBaseUnknown* reference) {
    return OwnedBy<KyrIDftBalloon, KyrIDrwBalloon>(reference);
}

int KyrBagOfItemToolbox::IsARoughnessAssoc(KyrBaseUnknown* reference) {
    return OwnedBy<KyrIDftRough, KyrIDrwRough>(reference);
}

HRESULT KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnector(KyrBaseUnknown* reference,
                                                                 const KyrIAnnViewSpec_var& viewSpec,
                                                                 const KyrIDrwConnector_var& connector,
                                                                 KyrListValKyrIDrawItem_var& items) {
    KyrDibTraAutoInOutAndIndent scope(KyrDftAssocPosTrace(),
                                      "KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnector");
    KyrDftAssocPosTrace().TraPrint("%sname=%s @=%x\n", scope.Indentation(), AliasOf(reference).c_str(),
                                   AddressOf(reference));
    if (!KyrCheckPointer(reference && connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The position version decides when the reference has one: up to 4 is old. Otherwise an
    // orientation below 3 is old, and a reference that is neither goes to the newer search.
    bool old = false;
    if (KyrIDrwAssociativePosition_var position = reference)
        old = position->GetVersion() <= 4;
    else if (KyrIDrwAssociativeOrientation_var orientation = reference)
        old = orientation->GetVersion() < 3;
    return old ? ComputeListOfDrawItemsFromConnectorOld(reference, viewSpec, connector, items)
               : ComputeListOfDrawItemsFromConnectorNew(reference, viewSpec, connector, items);
}

HRESULT KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew(KyrBaseUnknown* reference,
                                                                    const KyrIAnnViewSpec_var&,
                                                                    const KyrIDrwConnector_var& connector,
                                                                    KyrListValKyrIDrawItem_var& items) {
    const KyrTrace& trace = KyrDftAssocPosTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorNew");
    const char* indent = scope.Indentation();
    trace.TraPrint("%sname=%s @=%x\n", indent, AliasOf(reference).c_str(), AddressOf(reference));
    if (!KyrCheckPointer(reference && connector, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrAnnConfiguration configuration(-1, 0, 1.0, 0);
    if (!KyrCheckBool(KyrAssocPosToolbox::DoGetAssociatedAnnGeometryConfiguration(reference, configuration) == 0, ""))
        return E_UNEXPECTED;
    trace.TraPrint("%sRecherche de la trace 2D du connecteur name=%s @=%x...", indent, AliasOf(connector.get()).c_str(),
                   AddressOf(connector.get()));

    // At most one of P and O is nonzero. The orientation version counts only when there is no
    // position version, and below 15 it is reduced to 0, so an orientation of version 14 behaves
    // like one with no version.
    const int P = PositionVersion(reference);
    int O = 0;
    if (P == 0) {
        KyrIDrwAssociativeOrientation_var orientation(reference);
        O = orientation ? orientation->GetVersion() : 0;
        if (O < 15) O = 0;
    }
    const int B = IsABalloonAssoc(reference);

    // Set only when the reference geometry was read and the first query found nothing; without it,
    // a list that ends up empty is answered S_OK instead of S_FALSE.
    bool emptyResult = false;
    bool haveLine = false;
    KyrMathPoint2D lineStart, lineEnd;
    KyrAnn2DGeometry R;
    if (FAILED(KyrCntrUtilities::GetReference(connector.get(), R))) {
        trace.TraPrint("%sKO\n", indent);
    } else {
        trace.TraPrint("%sOK\n", indent);
        AppendGenItems(connector, 0xF3, items);
        trace.TraPrint("%sGetGenItems retourne %d GenItems :\n", indent, items.Size());
        if (items.Size() == 0) {
            emptyResult = true;
        } else {
            KyrAnn2DGeometry G;
            const bool haveG = items[1] && SUCCEEDED(items[1]->GetAnn2DGeometry(G));
            const int rType = R.GetGeometryType();
            // For a balloon holding the reference directly (B is 1), clearing depends on the
            // version: below 11 it is allowed, at 11 only for reference types 1 and 2, from 12 on
            // never. Other references may always clear.
            const bool mayEmpty = P < 11 || B != 1 || (P == 11 && (rType == 1 || rType == 2));
            if (haveG && IsARoughnessAssoc(reference) == 1 && (P >= 15 || O >= 15) && G.GetGeometryType() == 2 &&
                G.GetPoints().size() >= 2) {
                // The ends are copied now because the list may be cleared just below and refilled
                // by a wider query, which KeepItemsOnLine then narrows back to this line.
                haveLine = true;
                lineStart = G.GetPoints()[0];
                lineEnd = G.GetPoints()[1];
            }
            // When the first item is identical to the connector's own reference geometry, the list
            // is emptied on purpose so that the wider query below runs. emptyResult stays false,
            // so this path answers S_OK even if that query finds nothing.
            if (haveG && R.IsIdentical(G) != 0 && mayEmpty) items = KyrListValKyrIDrawItem_var();
        }
    }
    // Silhouettes trace no element of the model; the others keep their order (one pass, not one removal each).
    KyrListValKyrIDrawItem_var kept;
    for (int k = 1; k <= items.Size(); ++k)
        if (!items[k] || items[k]->GetItemKind() != 's') kept.Append(items[k]);
    if (kept.Size() != items.Size()) items = kept;
    // Reached when the first query was skipped, found nothing, was cleared or gave only
    // silhouettes. Silhouettes are not removed again after this point;
    // ComputeBagOfItemsFromConnector skips them itself.
    if (items.Size() == 0) {
        AppendGenItems(connector, 3, items);
        trace.TraPrint("%sOn relache le filtrage et on retente un GetGenItems qui cette fois retourne %d GenItems\n",
                       indent, items.Size());
    }
    if (items.Size() == 0 && B != 0) {
        AppendGenItems(connector, 7, items);
        trace.TraPrint(
            "%sToujours pas de GenItems trouv\xc3\xa9. Comme on est sur une AssocPos de balloon, on recupere "
            "tout les GenItems de l'instance.\nGetGenItems retourne %d GenItems\n",
            indent, items.Size());
    }
    if (emptyResult && items.Size() == 0) return S_FALSE;
    // A single item is left alone, since there is nothing to choose between.
    if (haveLine && (P >= 15 || O >= 15) && items.Size() > 1) KeepItemsOnLine(lineStart, lineEnd, items);
    return S_OK;
}

HRESULT KyrBagOfItemToolbox::ComputeListOfDrawItemsFromConnectorOld(KyrBaseUnknown* reference,
                                                                    const KyrIAnnViewSpec_var& viewSpec,
                                                                    const KyrIDrwConnector_var& connector,
                                                                    KyrListValKyrIDrawItem_var& items) {
    if (!viewSpec || !connector) return E_INVALIDARG;
    KyrBaseUnknown_var result;
    if (FAILED(viewSpec->GetHiddenLineView(result))) result = nullptr;
    KyrIHlrView_var hlr(result.get());
    if (!hlr) return E_FAIL;
    hlr->PrepareQuery(0);
    // Records that there was something to search for, cells or a vertex, and so separates S_FALSE
    // from S_OK on an empty list.
    bool found = false;
    const KyrBaseUnknown_var product = KyrCntrUtilities::GetProduct(connector.get());
    if (items.Size() == 0 && KyrISpecObject_var(connector.get())) {
        KyrListValKyrBaseUnknown_var cells;
        if (FAILED(KyrCntrTopoUtilities::GetTopology(connector.get(), cells, 0)))
            cells = KyrListValKyrBaseUnknown_var();
        for (int k = 1; k <= cells.Size(); ++k) {
            KyrBaseUnknown* cell = cells[k].get();
            // Cells that are neither edges nor faces are passed over, yet they still count towards
            // found.
            if (KyrEdge_var(cell))
                hlr->GetItemsOfEdge(cell, product.get(), items);
            else if (KyrFace_var(cell))
                hlr->GetItemsOfFace(cell, product.get(), items);
        }
        found = cells.Size() > 0;
    }
    if (items.Size() == 0) {
        KyrOmxBaseVector elements;
        KyrBaseUnknown_var vertex;
        // Only the first element of the connector is considered, and only if it is a vertex.
        if (SUCCEEDED(connector->GetElements(elements)) && elements.Size() > 0 && KyrVertex_var(elements[0]))
            vertex = elements[0];
        if (vertex) {
            const KyrBaseUnknown_var productReference = ProductReferenceOf(connector);
            KyrListValKyrIDrawItem_var all;
            hlr->GetGeneratedItems(all);
            for (int k = 1; k <= all.Size(); ++k) {
                // Items are matched by COM identity with the vertex and, when the connector has a
                // product, with that product too, so the same vertex in another instance is not
                // taken. The first match ends the search.
                if (!all[k] || !KyrOmxAreCOMEqual(all[k]->GetGeneratingElement().get(), vertex.get())) continue;
                if (productReference && !KyrOmxAreCOMEqual(all[k]->GetProduct().get(), productReference.get()))
                    continue;
                items.Append(all[k]);
                break;
            }
            found = true;
        }
    }
    if (items.Size() == 0) hlr->GetItemsOfConnector(connector.get(), items);
    // Last resort for balloons only: any item of the product will do.
    if (items.Size() == 0 && IsABalloonAssoc(reference) != 0 && product) hlr->GetItemsOfProduct(product.get(), items);
    // A connector with four edges, none of them drawn, gives S_FALSE; one with neither cells nor a
    // vertex gives S_OK with an empty list.
    return found && items.Size() == 0 ? S_FALSE : S_OK;
}

HRESULT KyrBagOfItemToolbox::ComputeBagOfItemsFromConnector(KyrBaseUnknown* reference,
                                                            const KyrIAnnViewSpec_var& viewSpec,
                                                            const KyrIDrwConnector_var& connector,
                                                            KyrIDrwBagOfItems_var& bag) {
    if (!KyrCheckPointer(connector.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // When the query is not allowed, the caller still gets an empty bag, with S_FALSE to tell it
    // from a computed one.
    bool allowed = viewSpec != nullptr;
    if (allowed) {
        // Starts at a value that does not block the query, since the result of the call is not
        // checked.
        int status = 1;
        viewSpec->GetViewUpdateStatus(status);
        allowed = status != 3 && status != 6 && viewSpec->GetHlrViewFlag() != 0;
    }
    if (allowed) {
        KyrIDrwLock_var lock(viewSpec.get());
        // A locked view is queried only for a reference whose father is a 2D symbol with a nonzero
        // integer property.
        if (lock && lock->IsLocked(KyrUnicodeString()) != 0) {
            KyrISpecObject_var feature(reference);
            KyrISpecObject_var annotation = feature ? KyrAdopt(feature->GetFather()) : nullptr;
            KyrIAnn2DSymbol_var symbol(annotation.get());
            allowed = symbol && symbol->GetIntProperty() != 0;
        }
    }
    KyrIDrwBagOfItems_var made;
    if (allowed) {
        KyrListValKyrIDrawItem_var items;
        const HRESULT listed = ComputeListOfDrawItemsFromConnector(reference, viewSpec, connector, items);
        // Nothing drawn is a valid result and gives an empty bag with S_OK. An empty list with any
        // other status leaves made null and ends in E_FAIL.
        if (listed == S_FALSE) {
            if (!KyrCheckBool(items.Size() == 0, "")) return E_UNEXPECTED;
            made = NewBag(viewSpec);
        } else if (items.Size() > 0) {
            made = NewBag(viewSpec);
            const KyrBaseUnknown_var productReference = ProductReferenceOf(connector);
            for (int k = 1; made && k <= items.Size(); ++k) {
                const KyrIDrawItem_var& item = items[k];
                // The bag may stay empty when each item is a silhouette or comes from another
                // product; that is still S_OK.
                if (!item || item->GetItemKind() == 's') continue;
                if (productReference && !KyrOmxAreCOMEqual(item->GetProduct().get(), productReference.get())) continue;
                made->AddItem(item);
            }
        }
    } else {
        made = NewBag(viewSpec);
    }
    if (!made) return E_FAIL;
    // Assigned only here, so the caller's bag is untouched on failure.
    bag = made;
    return allowed ? S_OK : S_FALSE;
}
