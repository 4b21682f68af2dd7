// The elements a new dimension hangs on, made from its selections, and the retry of a creation with its 3D
// selections made 2D.
#include "KyrDrwDimFactoryServices.h"

#include "KyrAnn3D2DSelection.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIDrawItem.h"
#include "KyrIPathObject.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrPathObject.h"
#include "KyrSysSettingRepository.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactoryServices");

// Annotable types as the services read them.
enum : int { k2D = 0, k3D = 1, kFeature = 2, kNotRead = 3 };

// Result codes beside the annotable types.
enum : int { kFailure = -1, kMixedTypes = 2, kThroughGeometry = 3, kOnTemporaryGeometry = 4, kGivenOfKind2 = 5 };

// A null connector passes through as a null pointer, so an output can be set from a failed or
// missing connector without a test.
KyrBaseUnknown_var AsUnknown(const KyrIDrwConnector_var& connector) {
    return KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()));
}

// A 3D element seen in a view, made 2D in the measuring mode.
void FormatAs2D(KyrAnn3D2DSelection& selection, int measuringMode) {
    selection.FormatReliantData(measuringMode, 1, KyrAnn3DType(0), 0, nullptr, 0);
}

// A connector made on a path object, in the view.
KyrIDrwConnector_var ConnectorOnPath(KyrBaseUnknown* view, KyrBaseUnknown* path) {
    KyrIDrwConnector_var connector;
    KyrDbiDrwConnectorFact::CreateDrwConnector(CntrFactCtx(view, nullptr), CntrFactTopoSpecZeo(path, nullptr, 0),
                                               connector);
    return connector;
}
}  // namespace

// A null connector or record is passed over in silence, so callers hand on the outcome of a
// connector creation unchecked. The record is filled first; the test that the connector is a
// feature comes after and changes nothing in it.
void KyrDrwDimFactoryServices::FillAssociativityFromConnector(KyrIDrwConnector* connector,
                                                              KyrAnnAssociativity* record) {
    if (!connector || !record) return;
    connector->GetAssociativity(*record);
    KyrCheckPointer(KyrISpecObject_var(connector), KYR_CHECK_NULL_HANDLER);
}

// Returns true only when the DimForce2D setting is 1, there are one or two selections, at least
// one is 3D, none is an applicative connector and all are of class KyrAnn3D2DSelection. Selections
// that are already 2D are left alone, so of a 2D and a 3D selection just the second is formatted.
bool KyrDrwDimFactoryServices::ConvertSelectionsTo2D(KyrListPtrKyrAnnSelection& selections,
                                                     KyrDrwDimMeasuringMode mode) {
    const int count = selections.Size();
    if (count != 1 && count != 2) return false;
    int force = 0;
    if (KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions"))
        if (options->ReadSetting("DimForce2D", &force, 1) != 1) force = 0;
    if (force != 1) return false;

    // This pass only gathers facts about the whole list. An applicative connector in second place
    // must be known before the first selection is formatted.
    bool applicative = false, any3D = false;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!selection) continue;
        KyrAnnType type = KyrAnnType(kNotRead);
        selection->GetType(type, 1);
        if (selection->IsAnnApplicativeConnector()) applicative = true;
        if (int(type) == k3D) any3D = true;
    }
    if (applicative || !any3D) return false;

    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        // The cast below is valid only after this class test. A null entry, skipped in the first
        // pass, ends the conversion here.
        if (!selection || !selection->IsAKindOf(KyrAnn3D2DSelection::ClassName())) return false;
        KyrAnnType type = KyrAnnType(kNotRead);
        selection->GetType(type, 1);
        if (int(type) == k3D) FormatAs2D(*static_cast<KyrAnn3D2DSelection*>(selection), int(mode));
    }
    return true;
}

// Fills records and outputs at i - 1 for selection i, as the list counts from 1 and the arrays
// from 0. Returns kFailure, another result code, or, when no code was set, the type of the first
// selection: two 3D selections return 1. Given connectors count for 3D selections, and for 2D ones
// when no 2D draw item is present; features ignore them.
int KyrDrwDimFactoryServices::CreateConnectorsFromSelections(KyrDrwDimType dimensionType, KyrBaseUnknown* view,
                                                             KyrListPtrKyrAnnSelection* selections,
                                                             KyrAnnAssociativity records[3],
                                                             KyrBaseUnknown_var outputs[3],
                                                             const KyrIDrwConnector_var given[3]) {
    const int count = selections ? selections->Size() : 0;
    // The arrays have three places, so a fourth selection would be written past their end. A null
    // list counts as zero and fails here too.
    if (!KyrCheckBool(count >= 1 && count <= 3, "")) return kFailure;
    if (!KyrCheckPointer(view && records && outputs && given, "")) return kFailure;

    // Every record carries the annotation data version its selection was made under.
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = (*selections)[i];
        if (!KyrCheckPointer(selection, "")) return kFailure;
        KyrAnnConfiguration configuration = KyrAnnConfiguration::Default;
        selection->GetAnnConfig(configuration);
        records[i - 1].SetReal(1, double(configuration.GetVersion()));
    }

    KyrISpecObject_var feature(view);
    // The container is not used further on. A view that is no feature, or has no container, ends
    // the call before any output is written.
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return kFailure;

    int types[3] = {kNotRead, kNotRead, kNotRead};
    KyrBaseUnknown_var drawItems[3];
    bool any2DDrawItem = false;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = (*selections)[i];
        if (!KyrCheckPointer(selection, "")) continue;
        KyrAnnType type = KyrAnnType(kNotRead);
        selection->GetType(type, 0);
        types[i - 1] = int(type);
        selection->GetDrawItem(drawItems[i - 1]);
        if (types[i - 1] == k2D && drawItems[i - 1]) any2DDrawItem = true;
    }

    // Beside a 2D draw item, 3D selections are taken in 2D.
    if (any2DDrawItem)
        for (int i = 1; i <= count; ++i) {
            KyrAnnSelection* selection = (*selections)[i];
            if (!KyrCheckPointer(selection, "")) continue;
            if (types[i - 1] != k3D) continue;
            if (!selection->IsAKindOf(KyrAnn3D2DSelection::ClassName())) return kFailure;
            FormatAs2D(*static_cast<KyrAnn3D2DSelection*>(selection), 3);
            // The stored type has to change too, because the switch and the mixed type test read
            // types and not the selection. Types 0 and 1 with a draw item on the first become 0
            // and 0, and the pair no longer counts as mixed.
            types[i - 1] = k2D;
        }

    const bool anyGiven = given[0] || given[1] || given[2];
    int code = 0;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = (*selections)[i];
        if (!KyrCheckPointer(selection, "")) continue;
        const int at = i - 1;
        KyrAnnAssociativity& record = records[at];
        KyrBaseUnknown_var& output = outputs[at];
        // Comparing neighbours is enough to find any difference among three types. This write
        // replaces an earlier code.
        if (i > 1 && types[at] != types[at - 1]) code = kMixedTypes;

        switch (types[at]) {
        case k2D:
            if (!any2DDrawItem) {
                // With no 2D draw item around, a given connector wins. Otherwise the selection's
                // geometry is the output, and it gets a connector only if it is a path.
                if (given[at]) {
                    output = AsUnknown(given[at]);
                    FillAssociativityFromConnector(given[at].get(), &record);
                    int kind = 0;
                    if (SUCCEEDED(given[at]->GetType(kind)) && kind == 2) code = kGivenOfKind2;
                } else {
                    selection->GetGeometry(output, -1);
                    if (KyrIPathObject_var(output.get())) {
                        KyrIDrwConnector_var connector = ConnectorOnPath(view, output.get());
                        output = AsUnknown(connector);
                        FillAssociativityFromConnector(connector.get(), &record);
                    }
                }
                break;
            }
            if (drawItems[at]) {
                KyrIDrawItem_var item(drawItems[at].get());
                KyrIDftLinkableObject_var linkable;
                // A draw item whose origin cannot be read is taken as it is.
                if (!item || FAILED(item->GetLinkableObject(linkable))) {
                    output = drawItems[at];
                } else {
                    output = AsUnknown(KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(item));
                    // This code replaces any earlier one, and the break leaves the switch before
                    // the test for code 0 is reached.
                    code = kOnTemporaryGeometry;
                    break;
                }
            } else {
                // The selection's own connector comes first. Without one its geometry is read, and
                // 2D wireframe gets a connector made in the view.
                KyrIDrwConnector_var own;
                if (SUCCEEDED(selection->GetDrwConnector(own)) && own) {
                    output = AsUnknown(own);
                    FillAssociativityFromConnector(own.get(), &record);
                } else {
                    selection->GetGeometry(output, -1);
                    if (KyrI2DWFGeometry_var wireframe{output.get()}) {
                        KyrIDrwConnector_var connector;
                        KyrDbiDrwConnectorFact::CreateDrwConnector(wireframe.get(), KyrIView_var(view).get(),
                                                                   connector);
                        output = AsUnknown(connector);
                        FillAssociativityFromConnector(connector.get(), &record);
                    }
                }
            }
            // An earlier code is kept: after a first selection that set 4, a second one coming
            // through here still returns 4.
            if (code == 0) code = kThroughGeometry;
            break;
        case k3D:
            // One given connector brings all 3D selections into this branch. A 3D selection whose
            // own place in given is empty then gets an empty output, and nothing is made for it.
            if (anyGiven) {
                output = AsUnknown(given[at]);
                if (given[at]) {
                    KyrAnnAssociativity read;
                    given[at]->GetAssociativity(read);
                    record.SetMode(read.GetMode());
                    if (read.GetMode() == 2) {
                        record.SetModeInt(1, read.GetModeInt(1));
                        record.SetModeInt(2, read.GetModeInt(2));
                    }
                    if (read.GetMode() == 1 || read.GetMode() == 2) record.SetReferenceValue(read.GetReferenceValue());
                    FillAssociativityFromConnector(given[at].get(), &record);
                }
                break;
            }
            selection->SetAssociativity(record);
            // Three sources are tried in turn, and the first that serves ends the case: the
            // selection's applicative connector, its geometry if that is an applicative connector
            // itself, and last a connector made by KyrDrwDimServices.
            if (SUCCEEDED(selection->GetAnnApplicativeConnectorBase(output)) && output) break;
            selection->GetGeometry(output, -1);
            if (KyrIAnnApplicativeConnector_var(output.get())) break;
            {
                const int kind = int(dimensionType);
                KyrIDrwConnector_var connector;
                // Two flags follow the dimension type: 22 passes 0 and 1, 14 passes 1 and 0, and a
                // type other than 2, 3, 14 and 22 passes 1 and 1.
                KyrDrwDimServices::CreateConnectorFromSelection(view, selection, connector,
                                                                kind == 2 || kind == 3 || kind == 22 ? 0 : 1,
                                                                kind != 14 ? 1 : 0, 0, 0);
                output = AsUnknown(connector);
            }
            break;
        case kFeature: {
            selection->GetGeometry(output, -1);
            KyrIView_var asView(view);
            if (KyrISpecObject_var(output.get()) && asView) {
                // The feature as the view shows it: the path from the view to it.
                auto* path = new KyrPathObject;
                // The handle keeps the new path alive to the end of this block, so the raw pointer
                // can be used for the appends. The view goes in before the feature, since the path
                // leads from one to the other.
                KyrIPathObject_var held = KyrAdopt(static_cast<KyrIPathObject*>(path));
                path->AppendElement(view);
                path->AppendElement(output.get());
                KyrIDrwConnector_var connector = ConnectorOnPath(view, held.get());
                output = AsUnknown(connector);
                FillAssociativityFromConnector(connector.get(), &record);
            } else if (KyrIPathObject_var(output.get())) {
                KyrIDrwConnector_var connector = ConnectorOnPath(view, output.get());
                output = AsUnknown(connector);
                FillAssociativityFromConnector(connector.get(), &record);
            }
            break;
        }
        default:
            break;
        }
    }
    return code != 0 ? code : types[0];
}
