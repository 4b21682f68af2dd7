#include "KyrIDrwGenerativeToolBox.h"

const KyrIID IID_KyrIDrwGenerativeToolBox = {
    0xd044052d, 0x1e55, 0x4e84, {0xac, 0x8d, 0xc1, 0x64, 0x1e, 0x27, 0x10, 0x78}};
KyrImplementInterface(KyrIDrwGenerativeToolBox, IID_KyrIDrwGenerativeToolBox);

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
    HRESULT GetDrawItemsAt(KyrIDrawItem*, const KyrMathPoint2D&, KyrListValKyrIDrawItem_var& items) override {
        KyrDrwGenerativeAnswer& answer = KyrDrwGenerativeAnswers();
        for (auto& item : answer.items) items.Append(item);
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
