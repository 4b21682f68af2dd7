// A path object as the base annotations are attached through: the drafting connector the connector factory makes
// on it, in the view the path object is in; no base connector.
#include <gtest/gtest.h>

#include <functional>

#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrDrwView.h"
#include "KyrIAnnBaseReference.h"
#include "KyrIDrwEltInView.h"
#include "KyrOmxBaseVector.h"
#include "KyrPathObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const CheckReport kNoPath{"ON POINTER ", "NULL handler", "Velmora\\DRWMARKUP.m\\src\\KyrEPathObjectAnnBaseRef"};

class PathObjectBaseReference : public VelmoraTest {
protected:
    // A path object of the late type given, designating the elements given (the last one designated).
    static KyrSmartPtr<KyrPathObject> Path(std::initializer_list<KyrBaseUnknown*> elements,
                                           const char* lateType = "KyrPathObject") {
        auto path = KyrAdopt(new KyrPathObject(lateType));
        for (KyrBaseUnknown* element : elements) path->AppendElement(element);
        return path;
    }
    static KyrIAnnBaseReference_var Reference(KyrPathObject* path) {
        return KyrIAnnBaseReference_var(static_cast<KyrIPathObject*>(path));
    }

    TestDrawing drawing;
};

TEST_F(PathObjectBaseReference, TheConnectorIsMadeOnThePathObjectInItsView) {
    KyrISpecObject_var loose = drawing.Instanciate("DrwText", nullptr, false);
    KyrISpecObject_var placed = drawing.Instanciate("DrwText");
    auto path = Path({loose.get(), placed.get()});
    KyrIAnnBaseReference_var reference = Reference(path.get());
    ASSERT_TRUE(reference);

    // Another view as context, a selection and a point: none of them is used.
    auto other = KyrAdopt(new KyrDrwView("Other"));
    const double point[2] = {3.0, 4.0};
    KyrBaseUnknown_var connector(static_cast<KyrIView*>(other.get()));
    ASSERT_EQ(S_OK, reference->CreateConnector(static_cast<KyrIView*>(other.get()), placed.get(), point, connector));
    KyrIDrwConnector_var made(connector.get());
    ASSERT_TRUE(made);
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created()[0];
    EXPECT_EQ(2, creation.road);
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.owner.get(), drawing.view.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry.get(), static_cast<KyrIPathObject*>(path.get())));
    EXPECT_FALSE(creation.body);
    EXPECT_FALSE(creation.linkable);
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.connector.get(), made.get()));
    // The connector stands on the path object.
    KyrOmxBaseVector elements;
    ASSERT_EQ(S_OK, made->GetElements(elements));
    ASSERT_EQ(1, elements.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[0], static_cast<KyrIPathObject*>(path.get())));
    EXPECT_TRUE(Checks().empty());
}

// No connector made: E_FAIL, and the output given is emptied.
TEST_F(PathObjectBaseReference, NoConnectorMadeFailsWithANullOutput) {
    KyrISpecObject_var loose = drawing.Instanciate("DrwText", nullptr, false);
    KyrISpecObject_var placed = drawing.Instanciate("DrwText");
    struct Case {
        const char* name;
        std::function<KyrSmartPtr<KyrPathObject>()> path;
        bool refuses;
    };
    const Case cases[] = {
        {"an empty path", [] { return Path({}); }, false},
        {"a path designating an element in no view", [&] { return Path({placed.get(), loose.get()}); }, false},
        {"the factory refusing", [&] { return Path({placed.get()}); }, true},
    };
    for (const Case& c : cases) {
        KyrDbiDrwConnectorFact::SetRefuses(c.refuses);
        auto path = c.path();
        KyrBaseUnknown_var connector(placed.get());
        EXPECT_EQ(E_FAIL, Reference(path.get())->CreateConnector(drawing.view.get(), nullptr, nullptr, connector))
            << c.name;
        EXPECT_FALSE(connector) << c.name;
    }
    KyrDbiDrwConnectorFact::SetRefuses(false);
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    EXPECT_TRUE(Checks().empty());
}

// An object of the path objects' type that answers no path: reported, the output untouched.
TEST_F(PathObjectBaseReference, AnElementThatIsNoPathObjectIsAFailedCheck) {
    KyrISpecObject_var notAPath = drawing.MakeFeature("KyrPathObject", "not a path", false);
    KyrIAnnBaseReference_var reference(notAPath.get());
    ASSERT_TRUE(reference);
    KyrBaseUnknown_var connector(notAPath.get());
    EXPECT_EQ(E_UNEXPECTED, reference->CreateConnector(drawing.view.get(), nullptr, nullptr, connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector.get(), notAPath.get()));
    EXPECT_EQ(std::vector<CheckReport>{kNoPath}, Checks());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
}

// A path object makes no base connector, whatever it is asked with.
TEST_F(PathObjectBaseReference, NoBaseConnector) {
    KyrISpecObject_var placed = drawing.Instanciate("DrwText");
    auto path = Path({placed.get()});
    KyrBaseUnknown_var connector(placed.get());
    EXPECT_EQ(E_NOTIMPL, Reference(path.get())->ConnectAnnotation(drawing.view.get(), placed.get(), connector));
    EXPECT_EQ(E_NOTIMPL, Reference(path.get())->ConnectAnnotation(nullptr, nullptr, connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector.get(), placed.get()));
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
