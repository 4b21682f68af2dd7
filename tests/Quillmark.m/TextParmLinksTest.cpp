// The check of a text's parameter links after a paste: every link that its check refuses, or finds out of date,
// is handed to the text's mediator, in the text's order; the others are left alone.
#include <optional>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrDrwParmLinksStandIn.h"
#include "KyrDrwTextDrwElementAdapter.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// A link whose check answers what the test gives it and writes the status it is given (none: left as preset).
class CheckedLink : public KyrIDrwParmLink {
public:
    HRESULT GetLinkedObject(KyrBaseUnknown_var& object) override {
        object = nullptr;
        return E_FAIL;
    }
    HRESULT Check(int& status) override {
        presets.push_back(status);
        if (written) status = *written;
        return answer;
    }
    HRESULT answer = S_OK;
    std::optional<int> written;
    static inline std::vector<int> presets;
};

class TextParmLinks : public VelmoraTest {
protected:
    TextParmLinks() {
        ccp::Attach<KyrIDrwParmLink, CheckedLink>("TestParmLink");
        KyrDrwParmLinksStandIn::Attach("DrwText");
        text = drawing.MakeFeature("DrwText", "text", true);
    }
    ~TextParmLinks() override { CheckedLink::presets.clear(); }

    CheckedLink& AddLink(HRESULT answer, std::optional<int> written) {
        KyrISpecObject_var feature = drawing.MakeFeature("TestParmLink", "link", true);
        KyrIDrwParmLink_var link(feature.get());
        KyrDrwParmLinksOf(text.get()).links.push_back(link);
        CheckedLink& checked = *ccp::Double<KyrIDrwParmLink, CheckedLink>(feature.get());
        checked.answer = answer;
        checked.written = written;
        return checked;
    }
    static KyrDrwTextDrwElementAdapter* Adapter(KyrBaseUnknown* feature) {
        KyrIDrwElement_var element(feature);
        return dynamic_cast<KyrDrwTextDrwElementAdapter*>(element.get());
    }
    std::vector<KyrIDrwParmLink*> Handed() const {
        std::vector<KyrIDrwParmLink*> handed;
        for (const KyrIDrwParmLink_var& link : KyrDrwParmLinksOf(text.get()).handed) handed.push_back(link.get());
        return handed;
    }
    static KyrIDrwParmLink* Itf(CheckedLink& link) { return &link; }

    TestDrawing drawing;
    KyrISpecObject_var text;
};
}  // namespace

TEST_F(TextParmLinks, LinksRefusedOrFoundChangedGoToTheMediatorInOrder) {
    AddLink(S_OK, 0);  // unchanged
    CheckedLink& changed = AddLink(S_OK, 1);
    CheckedLink& refused = AddLink(E_FAIL, std::nullopt);
    CheckedLink& notSure = AddLink(S_FALSE, 0);
    AddLink(S_OK, std::nullopt);  // status left as preset
    ASSERT_NE(nullptr, Adapter(text.get()));
    EXPECT_EQ(S_OK, Adapter(text.get())->AdjustParmLinks());
    EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 6}), CheckedLink::presets);
    EXPECT_EQ((std::vector<KyrIDrwParmLink*>{Itf(changed), Itf(refused), Itf(notSure)}), Handed());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TextParmLinks, ATextWithoutLinksHandsNothing) {
    EXPECT_EQ(S_OK, Adapter(text.get())->AdjustParmLinks());
    EXPECT_TRUE(Handed().empty());
}

TEST_F(TextParmLinks, ATextWithoutMediatorOrLinksIsAFailedCheck) {
    // A view text answers neither interface here.
    KyrISpecObject_var viewText = drawing.MakeFeature("AnnViewText", "view text", true);
    ASSERT_NE(nullptr, Adapter(viewText.get()));
    EXPECT_EQ(E_UNEXPECTED, Adapter(viewText.get())->AdjustParmLinks());
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrDrwTextDrwElementAdapter"}}),
              Checks());
    // Links without a mediator: the same.
    ClearChecks();
    KyrDrwParmLinksStandIn::Attach("AnnViewText", false);
    KyrISpecObject_var linked = drawing.MakeFeature("AnnViewText", "linked view text", true);
    EXPECT_EQ(E_UNEXPECTED, Adapter(linked.get())->AdjustParmLinks());
    EXPECT_EQ(1u, Checks().size());
}
