// Whether a drafting object is related to a 3D weld: through a draw item's linkable object, or its own, and at a
// point through the draw item the generative toolbox finds there.
#include <gtest/gtest.h>

#include "KyrAnnFactoryServices.h"
#include "KyrIAnnWeldAnnotable.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwGenerativeToolBox.h"
#include "VelmoraTest.h"

namespace {
// Counts as a weld because it answers IID_KyrIAnnWeldAnnotable; requests for other interfaces go
// to the base class.
class Weld : public KyrIAnnWeldAnnotable {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnWeldAnnotable ? static_cast<KyrIAnnWeldAnnotable*>(this)
                                               : KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

class Linkable : public KyrIDftLinkableObject {
public:
    explicit Linkable(KyrBaseUnknown* linked) : _linked(linked) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDftLinkableObject ? static_cast<KyrIDftLinkableObject*>(this)
                                                : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // Answers S_OK even when the linked object is null, so the caller has to test the pointer as
    // well as the status.
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = _linked;
        return S_OK;
    }

private:
    KyrBaseUnknown_var _linked;
};

class DrawItem : public KyrIDrawItem {
public:
    explicit DrawItem(KyrIDftLinkableObject* linkable) : _linkable(linkable) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDrawItem ? static_cast<KyrIDrawItem*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // Also S_OK for a null linkable: Item(nullptr) exercises the null result, not a failed call.
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override {
        linkable = _linkable;
        return S_OK;
    }

private:
    KyrIDftLinkableObject_var _linkable;
};

// KyrAdopt takes over the reference that comes with new, so the returned pointer owns the object.
template <class T, class... A>
KyrBaseUnknown_var Make(A... args) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(new T(args...)));
}
}  // namespace

class WeldRelationTest : public VelmoraTest {
protected:
    KyrSmartPtr<KyrIDftLinkableObject> LinkTo(KyrBaseUnknown* linked) {
        return KyrAdopt(static_cast<KyrIDftLinkableObject*>(new Linkable(linked)));
    }
    KyrBaseUnknown_var Item(KyrIDftLinkableObject* linkable) { return Make<DrawItem>(linkable); }
    KyrBaseUnknown_var weld = Make<Weld>(), other = KyrAdopt(new KyrBaseUnknown);
};

TEST_F(WeldRelationTest, ADrawItemOrALinkableObjectLinkedToAWeld) {
    auto toWeld = LinkTo(weld), toOther = LinkTo(other);
    // The chain has two steps here, draw item to linkable object to weld; the next call starts at
    // the linkable object itself.
    EXPECT_EQ(S_OK, KyrAnnFactoryServices::IsRelatedTo3DWeld(Item(toWeld)));
    EXPECT_EQ(S_OK, KyrAnnFactoryServices::IsRelatedTo3DWeld(toWeld));
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(Item(toOther)));
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(Item(nullptr)));
    // A bare KyrBaseUnknown has neither a linkable object nor a link of its own. That is a plain
    // S_FALSE without a check report, with or without a point.
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(other));
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(other, KyrMathPoint2D(1, 1)));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(WeldRelationTest, AtAPointTheFirstDrawItemFoundThereDecides) {
    auto toWeld = LinkTo(weld), toOther = LinkTo(other);
    KyrBaseUnknown_var given = Item(toOther);
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(given, KyrMathPoint2D(1, 1)));
    // The given item and the second one found both lead to the other object, so S_OK can only come
    // from the first item found.
    KyrDrwGenerativeAnswers().items = {KyrIDrawItem_var(Item(toWeld).get()), KyrIDrawItem_var(Item(toOther).get())};
    EXPECT_EQ(S_OK, KyrAnnFactoryServices::IsRelatedTo3DWeld(given, KyrMathPoint2D(1, 1)));
    // A failing search keeps the given item.
    KyrDrwGenerativeAnswers().status = E_FAIL;
    // The found items are still set, weld first, so S_FALSE shows that a failed search makes the
    // code ignore them.
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(given, KyrMathPoint2D(1, 1)));
}

TEST_F(WeldRelationTest, ANullObjectOrNoToolboxIsUnexpected) {
    const char* source = "Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnFactoryServices";
    // Null is unexpected when a point is passed, but simply unrelated when none is.
    EXPECT_EQ(E_UNEXPECTED, KyrAnnFactoryServices::IsRelatedTo3DWeld(nullptr, KyrMathPoint2D()));
    EXPECT_EQ(S_FALSE, KyrAnnFactoryServices::IsRelatedTo3DWeld(nullptr));
    KyrDrwGenerativeAnswers().available = false;
    auto toWeld = LinkTo(weld);
    // The given item does lead to the weld. Unlike a failing search, a missing toolbox ends the
    // call instead of falling back to that item.
    EXPECT_EQ(E_UNEXPECTED, KyrAnnFactoryServices::IsRelatedTo3DWeld(Item(toWeld), KyrMathPoint2D()));
    // The three calls leave exactly two reports, compared in the order they were raised.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", source}, {"ON POINTER ", "NULL handler", source}}),
              Checks());
}
