/*
 * Finds the drawn items that limit a dimension's extension lines and passes them to
 * RelimitDescriptionExtLines. The call operator goes from the constrained elements to their
 * connectors, from these to faces and cells, and from the cells to the items the hidden line view
 * generated from them. Without usable faces and without a constraint handler, the arc of a
 * matching thread sets the limits instead. Many choices depend on the description's configuration,
 * so that a dimension is treated by the rules effective for it.
 */
#include "KyrDrwDimGraphicLimit.h"

#include <cmath>
#include <memory>
#include <unordered_set>

#include "KyrAnnDescription.h"
#include "KyrAnn2DElement.h"
#include "KyrCell.h"
#include "KyrDibTolerances.h"
#include "KyrIDrwThread.h"
#include "KyrIView.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwDimExtLineRelimit.h"
#include "KyrEdge.h"
#include "KyrError.h"
#include "KyrFace.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrIHlrView.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrvaModel.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimGraphicLimit");

// The lists of generating cells and edges are owned by whoever asked for them, and this pointer
// frees them. It can be empty, which SizeOf counts as 0.
typedef std::unique_ptr<KyrListValKyrBaseUnknown_var> OwnedCells;

bool IsEqualTo(KyrBaseUnknown* a, KyrBaseUnknown* b) {
    return a && b && a->IsEqual(b);
}

// The component behind an entry: equal entries (IsEqual) have the same one.
const KyrBaseUnknown* ComponentOf(KyrBaseUnknown* entry) {
    return entry ? entry->GetImpl() : nullptr;
}

// Later duplicates of each face, and the entries after the first face that are no face, are removed; faces are
// matched through a set.
void RemoveDuplicateFaces(KyrListValKyrBaseUnknown_var& list) {
    KyrListValKyrBaseUnknown_var kept;
    std::unordered_set<const KyrBaseUnknown*> faces;
    bool faceMet = false;
    // Entries ahead of the first face stay, repeated or not. The list edge, F1, edge, F1, F2
    // becomes edge, F1, F2.
    for (int i = 1; i <= list.Size(); ++i) {
        KyrBaseUnknown* entry = list[i].get();
        const bool face = KyrFace_var(entry) != nullptr;
        if (!face && faceMet) continue;
        if (face && !faces.insert(ComponentOf(entry)).second) continue;
        faceMet = faceMet || face;
        kept.Append(list[i]);
    }
    list = kept;
}

// The leading entries of the list that are cells equal to some cell of cells.
int LeadingMatches(const KyrListValKyrBaseUnknown_var* list, const std::unordered_set<const KyrBaseUnknown*>& cells) {
    if (!list) return 0;
    int count = 0;
    // Counting stops at the first entry that does not match: with cells A and B, the list A, C, B
    // gives 1 and not 2.
    for (int i = 1; i <= list->Size(); ++i) {
        KyrBaseUnknown* entry = (*list)[i].get();
        if (!KyrCell_var(entry) || !cells.count(ComponentOf(entry))) break;
        ++count;
    }
    return count;
}

int SizeOf(const KyrListValKyrBaseUnknown_var* list) {
    return list ? list->Size() : 0;
}

// Returns null when the connector, the hidden line view or a cell is not usable, and an empty list
// when no item qualifies. Cells are queried one at a time, so an item generated by two of them can
// be in the result twice.
std::unique_ptr<KyrListValKyrIDrawItem_var> CollectLimitingDrawItems(const KyrListValKyrBaseUnknown_var& cells,
                                                                     KyrIHlrView* hlrView, KyrIDrwConnector* connector,
                                                                     unsigned char flagA, unsigned char flagB,
                                                                     const KyrAnnConfiguration& configuration) {
    if (!connector) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return nullptr;
    }
    if (!KyrCheckPointer(hlrView, "")) return nullptr;
    KyrBaseUnknown_var pointed;
    const bool onFace = SUCCEEDED(connector->GetPointedElement(pointed)) && KyrFace_var(pointed.get());
    const bool section = KyrCntrUtilities::GetSectionData(connector) != nullptr;
    auto result = std::make_unique<KyrListValKyrIDrawItem_var>();
    hlrView->PrepareQuery(0);
    KyrBaseUnknown_var linkContext;
    connector->GetLinkContext(linkContext);
    const int n = cells.Size();
    std::unordered_set<const KyrBaseUnknown*> cellSet;
    // Keyed by component, so that matching an item's cells needs a lookup and not a pass over the
    // whole list.
    for (int k = 1; k <= n; ++k) cellSet.insert(ComponentOf(cells[k].get()));
    const bool lastIsFace = n > 0 && KyrFace_var(cells[n].get());
    for (int k = 1; k <= n; ++k) {
        KyrBaseUnknown* c = cells[k].get();
        // One entry that is no cell gives up the whole result, including the items already
        // collected.
        if (!KyrCell_var(c)) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            return nullptr;
        }
        const bool edge = KyrEdge_var(c) != nullptr;
        KyrListValKyrBaseUnknown_var one;
        one.Append(KyrBaseUnknown_var(c));
        KyrListValKyrIDrawItem_var items;
        hlrView->GetGeneratedItems(one, linkContext.get(), items);
        for (int position = 1; position <= items.Size(); ++position) {
            KyrIDrawItem* d = items[position].get();
            if (!d || d->GetItemKind() == 's') continue;
            KyrBaseUnknown_var sectionElement;
            d->GetSectionElement(sectionElement);
            // For a connector with section data, items that carry no section element are left out
            // once 51800 is effective.
            if (section && !sectionElement && configuration.IsEffective(51800)) continue;
            OwnedCells L1(d->GetGeneratingCells(flagA, flagB));
            OwnedCells L2(edge ? d->GetGeneratingEdges(flagA, flagB) : nullptr);
            // An item with neither generating cells nor generating edges cannot be matched to
            // anything.
            if (SizeOf(L1.get()) == 0 && SizeOf(L2.get()) == 0) continue;
            // No matching is needed when the connector points at a face, or when there is a single
            // cell and 62140 is not effective.
            bool take = (n == 1 && !configuration.IsEffective(62140)) || onFace;
            if (!take) {
                const int count = LeadingMatches(edge ? L2.get() : L1.get(), cellSet);
                // With 62140 effective, an item from one cell, or any item when only one cell was
                // asked for, needs exactly one match. If it has no generating edges, the number of
                // cells decides: 1 or 2 pass, 3 needs 64200, and more pass only with a face in
                // last place and 64210. If it has edges, one of them must be the edge the
                // connector points at.
                if ((SizeOf(L1.get()) == 1 || n == 1) && configuration.IsEffective(62140)) {
                    if (count != 1) continue;
                    OwnedCells L3(d->GetGeneratingEdges(flagA, flagB));
                    if (SizeOf(L3.get()) == 0) {
                        take = n == 1 || n == 2 || (n == 3 && configuration.IsEffective(64200)) ||
                               (lastIsFace && configuration.IsEffective(64210));
                    } else {
                        for (int e = 1; e <= L3->Size() && !take; ++e)
                            take = KyrEdge_var(pointed.get()) && IsEqualTo(pointed.get(), (*L3)[e].get());
                    }
                } else {
                    // For a cell that is no edge, this asks that all the item's generating cells
                    // are known: A, B against the cells A, B, C counts 2 of 2 and is taken, while
                    // A, D counts 1 of 2 and is not.
                    take = count == SizeOf(L1.get());
                }
            }
            if (take) result->Append(KyrIDrawItem_var(d));
        }
    }
    return result;
}

// Works on mode 9 alone, and leaves other descriptions as they are with S_OK. A thread matches
// when it is not deleted and its arc has the description's centre and radius.
HRESULT ApplyThreadLimits(KyrBaseUnknown* view, KyrAnnDescription& description) {
    KyrIView_var asView(view);
    if (!view || !asView) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (description.GetMode() != 9) return S_OK;
    const double eps = KyrDibTolerances::GetTolerance(1);
    const double eps2 = eps * eps;
    const KyrMathPoint2D centre = description.GetPoint(6);
    // The description's value is a diameter here: 10 is compared with an arc radius of 5.
    const double radius = description.GetValue() * 0.5;
    KyrBaseUnknown_var dressUp;
    asView->GetDressUp(dressUp);
    KyrIDrwDressUpComponents_var holder(dressUp.get());
    std::unique_ptr<KyrListValKyrBaseUnknown_var> components(holder ? holder->GetComponents() : nullptr);
    bool found = false;
    KyrMathCircleArc2D arc;
    // The loop ends on the first match, so the arc variable still holds the matching thread's arc
    // afterwards.
    for (int i = 1; components && i <= components->Size() && !found; ++i) {
        KyrIDrwThread_var thread((*components)[i].get());
        if (!thread) continue;
        int flag = 1;
        KyrBaseUnknown_var first, second;
        thread->GetArc(arc, flag, &first, &second);
        int deletion = 0;
        // A thread without this interface keeps the 0 set above and counts as not deleted.
        if (KyrIGenDrwDelete_var deleted{thread.get()}) deleted->GetDeletionState(deletion);
        found = arc.GetCenter().DistanceTo(centre) < eps2 && std::fabs(arc.GetRadius() - radius) < eps2 &&
                deletion == 0;
    }
    if (!found) return S_OK;
    KyrAnnCircle2D circle(arc.GetCenter(), arc.GetRadius(), arc.GetStartAngle(),
                          arc.GetEndAngle() - arc.GetStartAngle(), description.GetConfiguration());
    // A closed circle has no ends at which an extension line could stop.
    if (circle.IsClosed()) return S_OK;
    const KyrMathPoint2D S = circle.GetStartPoint(), E = circle.GetEndPoint();
    const KyrMathPoint2D p1 = description.GetPoint(1), p2 = description.GetPoint(2);
    // Point 1 alone decides: the arc end nearer to it becomes point 4 and the other end point 5.
    // At equal distance the start is taken.
    const bool startNearer = S.DistanceTo(p1) <= E.DistanceTo(p1);
    description.SetPoint(4, startNearer ? S : E);
    description.SetPoint(5, startNearer ? E : S);
    // A line gets 2 when its own point lies on the arc and 1 when it does not.
    description.SetExtLineVisibility(circle.IsIncluded(p1, true) ? 2 : 1, circle.IsIncluded(p2, true) ? 2 : 1);
    return S_OK;
}
}  // namespace

KyrDrwDimGraphicLimit::KyrDrwDimGraphicLimit(KyrBaseUnknown_var view, KyrIAnnDimConstraintGeomHandler_var handler)
    : _view(std::move(view)), _handler(std::move(handler)) {}

KyrDrwDimGraphicLimit::~KyrDrwDimGraphicLimit() = default;

// A result of 0 makes the call operator leave the description untouched. Mode 14 has one line or
// two, depending on the chamfer representation.
int KyrDrwDimGraphicLimit::CountExtensionLines(const KyrAnnDescription& description) {
    switch (description.GetMode()) {
        case 5: case 6: case 7: case 8: case 23: case 24:
            return 1;
        case 0: case 1: case 2: case 4: case 9: case 10: case 11: case 12: case 25:
            return 2;
        case 14:
            return description.GetChamferRepType() == 2 ? 1 : 2;
        default:
            return 0;
    }
}

// The input can hold edges besides faces. An edge is replaced by the cells it bounds, other cells
// are taken over, and the first such result clears what was gathered before. An edge whose bounded
// cells cannot be read stands for itself only until then: unreadable edge, F1, unreadable edge
// ends as F1 alone.
void KyrDrwDimGraphicLimit::ListCells(KyrBaseUnknown_var body, KyrListValKyrBaseUnknown_var& faces,
                                      KyrListValKyrBaseUnknown_var& cells) {
    bool replaced = false;
    for (int position = 1; position <= faces.Size(); ++position) {
        KyrBaseUnknown* entry = faces[position].get();
        if (KyrEdge_var edge{entry}) {
            KyrListValKyrBaseUnknown_var bounded;
            bool iterator = false;
            // An error raised inside the guard leaves the flag false, and the edge is treated like
            // one whose cells cannot be read.
            KyrGuarded([&] { iterator = SUCCEEDED(edge->GetBoundedCells(body.get(), bounded)); });
            if (!iterator) {
                if (!replaced) cells.Append(faces[position]);
                continue;
            }
            for (int k = 1; k <= bounded.Size(); ++k) {
                if (!replaced) {
                    cells = KyrListValKyrBaseUnknown_var();
                    replaced = true;
                }
                cells.Append(bounded[k]);
            }
            continue;
        }
        if (!replaced) {
            cells = KyrListValKyrBaseUnknown_var();
            replaced = true;
        }
        if (KyrCell_var(entry)) cells.Append(faces[position]);
    }
}

void KyrDrwDimGraphicLimit::operator()(KyrAnnDescription& description) {
    KyrvaModel* legacy = KyrvaModel::GetCurrent();
    bool ended = false;
    // Validates the legacy model at most once, whichever exit is taken. The early exits below set
    // the flag themselves and so leave the model without validation.
    auto end = [&] {
        if (!ended && legacy) legacy->Validate();
        ended = true;
    };
    HRESULT guarded = KyrGuarded([&] {
        if (KyrIAnnViewSpec_var annotationView{_view.get()}) {
            KyrBaseUnknown_var hiddenLineView;
            // The member changes only on success, so a view found by an earlier call stays in use
            // when this one fails.
            if (SUCCEEDED(annotationView->GetHiddenLineView(hiddenLineView))) _hiddenLineView = hiddenLineView;
        }
        if (!_hiddenLineView) {
            ended = true;
            return;
        }
        const int n = CountExtensionLines(description);
        if (n == 0) {
            ended = true;
            return;
        }
        KyrISpecObject_var viewFeature(_view.get());
        KyrBaseUnknown_var container = viewFeature ? KyrAdopt(viewFeature->GetFeatContainer()) : nullptr;
        KyrBaseUnknown_var elements[3];
        if (_handler)
            for (int k = 0; k < 3; ++k) elements[k] = KyrAdopt(_handler->GetConstrainedElement(k + 1));
        KyrIDrwConnector_var connectors[2] = {KyrIDrwConnector_var(elements[0].get()),
                                              KyrIDrwConnector_var(elements[1].get())};
        const KyrAnnConfiguration& configuration = description.GetConfiguration();
        KyrListValKyrBaseUnknown_var faces[2], cells[2];
        for (int k = 0; k < 2; ++k) {
            if (!connectors[k]) continue;
            KyrListValKyrBaseUnknown_var topology;
            KyrCntrTopoUtilities::GetFacesFromElem(connectors[k].get(), topology);
            for (int i = 1; i <= topology.Size(); ++i)
                if (KyrFace_var(topology[i].get())) faces[k].Append(topology[i]);
            // When no face was found, or just one with 62116 effective, the connector's cells are
            // asked for as well. This is how edges can get into the list that ListCells works on.
            if (faces[k].Size() == 0 || (faces[k].Size() == 1 && configuration.IsEffective(62116)))
                KyrCntrTopoUtilities::GetCellsFromConnector(connectors[k].get(), faces[k]);
        }
        if (configuration.IsEffective(64210))
            for (auto& list : faces) RemoveDuplicateFaces(list);
        // No item search is made without faces on either side, nor, with 62190 effective, when one
        // side has 500 entries or more; 499 still go through. Thread limits apply only when there
        // is no constraint handler.
        if ((faces[0].Size() == 0 && faces[1].Size() == 0) ||
            (configuration.IsEffective(62190) && (faces[0].Size() >= 500 || faces[1].Size() >= 500))) {
            if (!_handler) ApplyThreadLimits(_view.get(), description);
            end();
            return;
        }
        for (int k = 0; k < 2; ++k)
            if (faces[k].Size() > 0) ListCells(nullptr, faces[k], cells[k]);

        KyrIHlrView_var hlr(_hiddenLineView.get());
        auto collect = [&](int k) {
            return CollectLimitingDrawItems(cells[k], hlr.get(), connectors[k].get(), 1, 1, configuration);
        };
        std::unique_ptr<KyrListValKyrIDrawItem_var> lists[2];
        // These pointers only borrow from the lists above, which must live until the relimiting
        // call has returned. Two lines may share one list, and a null entry means that nothing was
        // collected for that line.
        const KyrListValKyrIDrawItem_var* forLines[2] = {nullptr, nullptr};
        const bool bothConnectors = connectors[0] && connectors[1];
        // An element that is present but is no connector keeps the other side's list from serving
        // both lines.
        const bool loneElement = (elements[0] && !connectors[0]) || (elements[1] && !connectors[1]);
        // With one connector for two lines, both lines are limited by the items of that connector.
        if (!bothConnectors && n == 2 && !loneElement) {
            if (connectors[0])
                lists[0] = collect(0);
            else if (connectors[1])
                lists[0] = collect(1);
            forLines[0] = forLines[1] = lists[0].get();
        } else if (description.GetMode() == 14 && description.GetChamferRepType() == 1) {
            // This chamfer representation takes both lines from the first connector, even when
            // there is a second.
            if (connectors[0]) lists[0] = collect(0);
            forLines[0] = forLines[1] = lists[0].get();
        } else {
            if (connectors[0]) lists[0] = collect(0);
            if (connectors[1]) lists[1] = collect(1);
            const bool inOrder = description.GetElementOrder() == 1;
            forLines[0] = inOrder ? lists[0].get() : lists[1].get();
            forLines[1] = inOrder ? lists[1].get() : lists[0].get();
        }
        RelimitDescriptionExtLines(container, description, forLines);
        end();
    });
    // A host error inside: what was written stays, the legacy model is ended all the same.
    if (FAILED(guarded)) end();
}
