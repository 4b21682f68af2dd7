#include "KyrDrwDimFactoryServices.h"

#include "KyrAnn3D2DSelection.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactoryServices");

// A connector made on a 2D wireframe geometry of the view, into the output, filling the record; the output is
// left as it is when none can be made.
void ConnectOn2DGeometry(KyrBaseUnknown* view, KyrBaseUnknown_var& output, KyrAnnAssociativity& record) {
    KyrI2DWFGeometry_var geometry(output.get());
    KyrIView_var inView(view);
    if (!geometry || !inView) return;
    KyrIDrwConnector_var made;
    if (FAILED(KyrDbiDrwConnectorFact::CreateDrwConnector(geometry.get(), inView.get(), made)) || !made) return;
    output = KyrBaseUnknown_var(made.get());
    KyrDrwDimFactoryServices::FillAssociativityFromConnector(made.get(), &record);
}
}  // namespace

void KyrDrwDimFactoryServices::FillAssociativityFromConnector(KyrIDrwConnector* connector,
                                                              KyrAnnAssociativity* record) {
    if (!connector || !record) return;
    connector->GetAssociativity(*record);
    KyrCheckPointer(KyrISpecObject_var(connector), KYR_CHECK_NULL_HANDLER);
}

int KyrDrwDimFactoryServices::CreateConnectorsFromSelections(KyrDrwDimType type, KyrBaseUnknown* view,
                                                             KyrListPtrKyrAnnSelection* selections,
                                                             KyrAnnAssociativity records[3],
                                                             KyrBaseUnknown_var outputs[3],
                                                             const KyrIDrwConnector_var given[3]) {
    const int count = selections ? selections->Size() : 0;
    if (!KyrCheckBool(count >= 1 && count <= 3, "")) return -1;
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return -1;
    for (int i = 1; i <= count; ++i)
        if (!KyrCheckPointer((*selections)[i], KYR_CHECK_NULL_HANDLER)) return -1;
    KyrISpecObject_var feature(view);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return -1;

    // The annotable types, and whether a 2D element with a draw item is among the selections.
    int types[3] = {3, 3, 3};
    bool drawItem2D = false;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = (*selections)[i];
        KyrAnnType read{};
        if (SUCCEEDED(selection->GetType(read, 0))) types[i - 1] = static_cast<int>(read);
        KyrBaseUnknown_var item;
        if (types[i - 1] == 0 && SUCCEEDED(selection->GetDrawItem(item)) && item) drawItem2D = true;
    }
    // Beside a 2D draw item, 3D selections are seen as 2D.
    if (drawItem2D) {
        for (int i = 1; i <= count; ++i) {
            if (types[i - 1] != 1) continue;
            auto* seen = dynamic_cast<KyrAnn3D2DSelection*>((*selections)[i]);
            if (!seen) return -1;
            seen->FormatReliantData(3, 1, KyrAnn3DType(0), 0, nullptr, 0);
            types[i - 1] = 0;
        }
    }
    bool anyGiven = false;
    for (int i = 0; i < 3 && given; ++i)
        if (given[i]) anyGiven = true;

    int code = 0;
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = (*selections)[i];
        KyrBaseUnknown_var& output = outputs[i - 1];
        KyrAnnAssociativity& record = records[i - 1];
        const KyrIDrwConnector_var connector = given ? given[i - 1] : KyrIDrwConnector_var();
        if (i > 1 && types[i - 1] != types[i - 2]) code = 2;
        switch (types[i - 1]) {
            case 0:
                if (!drawItem2D) {
                    if (connector) {
                        output = KyrBaseUnknown_var(connector.get());
                        FillAssociativityFromConnector(connector.get(), &record);
                        int kind = 0;
                        if (SUCCEEDED(connector->GetType(kind)) && kind == 2) code = 5;
                    } else {
                        selection->GetGeometry(output, -1);
                    }
                } else {
                    KyrBaseUnknown_var item;
                    KyrIDrwConnector_var own;
                    if (SUCCEEDED(selection->GetDrawItem(item)) && item) {
                        // Used as it is; no temporary geometry is built on it here.
                        output = item;
                    } else if (SUCCEEDED(selection->GetDrwConnector(own)) && own) {
                        output = KyrBaseUnknown_var(own.get());
                        FillAssociativityFromConnector(own.get(), &record);
                    } else {
                        selection->GetGeometry(output, -1);
                        ConnectOn2DGeometry(view, output, record);
                    }
                    if (code == 0) code = 3;
                }
                break;
            case 1:
                if (anyGiven) {
                    output = KyrBaseUnknown_var(connector.get());
                    FillAssociativityFromConnector(connector.get(), &record);
                } else {
                    selection->SetAssociativity(record);
                    KyrBaseUnknown_var geometry;
                    selection->GetGeometry(geometry, -1);
                    if (KyrIAnnApplicativeConnector_var(geometry.get())) {
                        output = geometry;
                    } else {
                        KyrIDrwConnector_var made;
                        const int kindFlag = type == 2 || type == 3 || type == 22 ? 0 : 1;
                        KyrDrwDimServices::CreateConnectorFromSelection(view, selection, made, kindFlag,
                                                                        type == 14 ? 0 : 1, 0, 0);
                        output = KyrBaseUnknown_var(made.get());
                    }
                }
                break;
            default:
                selection->GetGeometry(output, -1);
                break;
        }
    }
    return code != 0 ? code : types[0];
}
