#include "KyrIDrwGenerativeToolBox.h"

const KyrIID IID_KyrIDrwGenerativeToolBox = {
    0xd044052d, 0x1e55, 0x4e84, {0xac, 0x8d, 0xc1, 0x64, 0x1e, 0x27, 0x10, 0x78}};
KyrImplementInterface(KyrIDrwGenerativeToolBox, IID_KyrIDrwGenerativeToolBox);

#include "KyrDibTolerances.h"
#include "KyrDrawItemStandIn.h"
#include "KyrHostSession.h"

namespace {
struct KyrDrwGenerativeState : KyrSessionState {
    KyrDrwGenerativeAnswer answer;
};

class KyrDrwGenerativeToolBox : public KyrIDrwGenerativeToolBox {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwGenerativeToolBox) return static_cast<KyrIDrwGenerativeToolBox*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // A host draw item: the items generated from it whose geometry passes within tolerance kind 1 of the point,
    // in their order; any other item: the items the test gave the session.
    HRESULT GetDrawItemsAt(KyrIDrawItem* item, const KyrMathPoint2D& point,
                           KyrListValKyrIDrawItem_var& items) override {
        KyrDrwGenerativeAnswer& answer = KyrDrwGenerativeAnswers();
        auto* standIn = dynamic_cast<KyrDrawItemStandIn*>(item ? item->GetImpl() : nullptr);
        if (!standIn) {
            for (auto& found : answer.items) items.Append(found);
            return answer.status;
        }
        const double tolerance = KyrDibTolerances::GetTolerance(1);
        for (auto& generated : standIn->generated) {
            auto* near = dynamic_cast<KyrDrawItemStandIn*>(generated ? generated->GetImpl() : nullptr);
            if (near && near->IsNear(point, tolerance)) items.Append(generated);
        }
        return answer.status;
    }
};
}  // namespace

KyrDrwGenerativeAnswer& KyrDrwGenerativeAnswers() {
    return KyrHostSession::State<KyrDrwGenerativeState>().answer;
}

KyrIDrwGenerativeToolBox* KyrCreateKyrIDrwGenerativeToolBox() {
    return KyrDrwGenerativeAnswers().available ? new KyrDrwGenerativeToolBox : nullptr;
}
