// Draw items as projected geometry: whether an item is projected, its linkable object by flag, and the item
// generated at a point of it, found by the generative toolbox.
#include <string>
#include <vector>

#include "KyrDrawItemStandIn.h"
#include "KyrEDrwItemAnnProjectedGeom.h"
#include "KyrIAnnProjectedGeom.h"
#include "KyrIDrwGenerativeToolBox.h"
#include "VelmoraTest.h"

namespace {
const std::string kSource = "Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwItemAnnProjectedGeom";
const char* const kDrawItemTypes[] = {"KyrDrwItemCurve", "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine",
                                      "KyrDrwItemPoint", "KyrEarlyGenItem",   "KyrEarlyGenPoint", "DrwGenHybridItem"};

// Smallest linkable object: the tests need only its identity, to see which object a handle holds.
class Linkable : public KyrIDftLinkableObject {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The cast to the interface comes before the conversion to void*, because the receiver
        // casts straight back to that interface and a pointer to another base would be misread.
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = nullptr;
        return S_OK;
    }
};
}  // namespace

class ProjectedGeom : public VelmoraTest {
protected:
    // A draw item of that late type over the segment from (x1, y1) to (x2, y2).
    static KyrSmartPtr<KyrDrawItemStandIn> Item(const char* lateType, double x1 = 0, double y1 = 0, double x2 = 0,
                                                double y2 = 0) {
        // The new item is adopted, so the smart pointer takes over the reference it was created
        // with.
        auto item = KyrAdopt(new KyrDrawItemStandIn(lateType));
        item->start = KyrMathPoint2D(x1, y1);
        item->end = KyrMathPoint2D(x2, y2);
        return item;
    }
    static KyrIDftLinkableObject_var NewLinkable() {
        return KyrAdopt(static_cast<KyrIDftLinkableObject*>(new Linkable));
    }
    // The single report expected when the extension has no draw item behind it. Comparing it with
    // the whole of Checks() also excludes any further report.
    static std::vector<CheckReport> NullHandler() { return {{"ON POINTER ", "NULL handler", kSource}}; }
};

// Only a drawn value of exactly 0 means projected; 1, 2 and -1 all give 0. Each of the eight types
// is tried, which also shows that the interface can be reached from every one of them.
TEST_F(ProjectedGeom, EveryDrawItemTypeIsProjectedUnlessItWasDrawn) {
    for (const char* type : kDrawItemTypes) {
        for (int drawn : {0, 1, 2, -1}) {
            SCOPED_TRACE(std::string(type) + " drawn " + std::to_string(drawn));
            auto item = Item(type);
            item->drawn = drawn;
            KyrIAnnProjectedGeom_var projected(static_cast<KyrIDrawItem*>(item.get()));
            ASSERT_TRUE(projected != nullptr);
            EXPECT_EQ(drawn == 0 ? 1 : 0, projected->IsProjectedGeom());
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// S_FALSE counts as a success code, yet it must leave the caller's handle alone just as the
// failures do. A test for success in general would therefore not be enough; the status has to be
// S_OK itself.
TEST_F(ProjectedGeom, TheLinkableObjectIsWrittenOnlyWhenTheItemAnswersSOk) {
    struct Case {
        HRESULT status;
        bool written;
    };
    const Case cases[] = {{S_OK, true}, {S_FALSE, false}, {E_FAIL, false}, {E_NOTIMPL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto item = Item("KyrDrwItemLine");
        item->linkable = NewLinkable();
        item->linkableStatus = c.status;
        KyrIAnnProjectedGeom_var projected(static_cast<KyrIDrawItem*>(item.get()));
        KyrIDftLinkableObject_var callers = NewLinkable();
        // A second handle on the same object, so callers still names the original for the
        // comparison after the call.
        KyrIDftLinkableObject_var handle = callers;
        EXPECT_EQ(c.status, projected->GetLinkableObject(handle, 1));
        EXPECT_EQ(c.written ? item->linkable.get() : callers.get(), handle.get());
        // The item was asked exactly once, with the flag as given.
        EXPECT_EQ(std::vector<unsigned char>({1}), item->flagsAsked);
    }
    auto item = Item("KyrDrwItemCircle");
    KyrIAnnProjectedGeom_var projected(static_cast<KyrIDrawItem*>(item.get()));
    KyrIDftLinkableObject_var handle;
    projected->GetLinkableObject(handle, 0);
    projected->GetLinkableObject(handle, 255);
    // The flag goes through unchanged and is not reduced to 0 or 1: 255 arrives as 255.
    EXPECT_EQ(std::vector<unsigned char>({0, 255}), item->flagsAsked);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ProjectedGeom, TheFirstGeneratedItemAtThePointIsAnswered) {
    auto item = Item("KyrDrwItemCurve", 0, 0, 100, 0);
    auto far = Item("KyrEarlyGenItem", 0, 10, 100, 10);
    auto first = Item("KyrEarlyGenItem", 0, 0, 100, 0);
    auto second = Item("KyrEarlyGenPoint", 50, 0.0005, 50, 0.0005);
    // The order of the list decides between items that both match. The distant one is put first to
    // show that a candidate out of reach is passed over and does not end the search.
    for (auto& generated : {far, first, second}) item->generated.push_back(KyrIDrawItem_var(generated.get()));
    KyrIAnnProjectedGeom_var projected(static_cast<KyrIDrawItem*>(item.get()));

    KyrIDrawItem_var found;
    // Both the segment (distance 0) and the point item (distance 0.0005) are within reach, and the
    // earlier in the list is answered.
    EXPECT_EQ(S_OK, projected->GetGeneratedItemAtPoint(KyrMathPoint2D(50, 0), found));
    EXPECT_EQ(static_cast<KyrIDrawItem*>(first.get()), found.get());
    // Only the point item lies within the tolerance here.
    EXPECT_EQ(S_OK, projected->GetGeneratedItemAtPoint(KyrMathPoint2D(50, 0.0013), found));
    EXPECT_EQ(static_cast<KyrIDrawItem*>(second.get()), found.get());
    // None: S_OK and the caller's handle emptied.
    EXPECT_EQ(S_OK, projected->GetGeneratedItemAtPoint(KyrMathPoint2D(50, 5), found));
    EXPECT_TRUE(found == nullptr);
    EXPECT_TRUE(Checks().empty());
}

// The generated item does lie at the point asked for, so a null answer comes from the toolbox and
// not from the geometry. A missing toolbox gives S_FALSE; any status other than S_OK is handed on
// as it is.
TEST_F(ProjectedGeom, WithoutToolboxOrWithAFailingOneNoItemIsAnswered) {
    auto item = Item("DrwGenHybridItem", 0, 0, 1, 0);
    auto near = Item("KyrEarlyGenItem", 0, 0, 1, 0);
    item->generated.push_back(KyrIDrawItem_var(near.get()));
    KyrIAnnProjectedGeom_var projected(static_cast<KyrIDrawItem*>(item.get()));
    struct Case {
        bool available;
        HRESULT toolbox;
        HRESULT expected;
    };
    const Case cases[] = {
        {false, S_OK, S_FALSE}, {true, E_FAIL, E_FAIL}, {true, S_FALSE, S_FALSE}, {true, E_OUTOFMEMORY, E_OUTOFMEMORY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        KyrDrwGenerativeAnswers().available = c.available;
        KyrDrwGenerativeAnswers().status = c.toolbox;
        // Starts filled, so the null found afterwards shows that the method empties the handle
        // even when it fails.
        KyrIDrawItem_var found(static_cast<KyrIDrawItem*>(near.get()));
        EXPECT_EQ(c.expected, projected->GetGeneratedItemAtPoint(KyrMathPoint2D(0.5, 0), found));
        EXPECT_TRUE(found == nullptr);
    }
    EXPECT_TRUE(Checks().empty());
}

// Each of the three methods reports once but fails in its own way: 0, then E_UNEXPECTED with the
// caller's handle kept, then E_INVALIDARG with the handle emptied.
TEST_F(ProjectedGeom, AnObjectThatIsNoDrawItemIsReported) {
    // The extension made on its own extends no draw item.
    KyrIAnnProjectedGeom_var alone = KyrAdopt(static_cast<KyrIAnnProjectedGeom*>(new KyrEDrwItemAnnProjectedGeom));
    EXPECT_EQ(0, alone->IsProjectedGeom());
    EXPECT_EQ(NullHandler(), Checks());

    ClearChecks();
    KyrIDftLinkableObject_var callers = NewLinkable();
    KyrIDftLinkableObject_var handle = callers;
    EXPECT_EQ(E_UNEXPECTED, alone->GetLinkableObject(handle, 1));
    EXPECT_EQ(callers.get(), handle.get());
    EXPECT_EQ(NullHandler(), Checks());

    ClearChecks();
    auto other = Item("KyrDrwItemPoint");
    KyrIDrawItem_var found(static_cast<KyrIDrawItem*>(other.get()));
    EXPECT_EQ(E_INVALIDARG, alone->GetGeneratedItemAtPoint(KyrMathPoint2D(0, 0), found));
    EXPECT_TRUE(found == nullptr);
    EXPECT_EQ(NullHandler(), Checks());
}
