// Undo and redo of annotations drawn through a legacy element: the link is dropped, the feature built again,
// and one live legacy element is left, whatever the build does.
#include "CCPTestDoubles.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrError.h"
#include "KyrIBuild.h"
#include "KyrISpecAttribute.h"
#include "KyrIDrwUndoRedo.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// What the scripted build does to the annotation under test: leave it without a new link, link it
// to a newly created legacy text, or throw.
enum class BuildDoes { Nothing, Links, Raises };
// File-wide because the factory lambda in Annotation captures nothing; Build reads it when it
// runs, so a test sets it before calling UndoRedo.
BuildDoes g_build = BuildDoes::Nothing;

class ScriptedBuild : public KyrIBuild {
public:
    HRESULT Build() override {
        if (g_build == BuildDoes::Raises) KyrError::ThrowSmartPtr(new KyrError("build failed"));
        if (g_build == BuildDoes::Nothing) return S_OK;
        KyrvaModel* model = KyrvaModel::GetCurrent();
        // The new text gets its own element number, which lets the test tell it from the former
        // element.
        KyrILinkableObject_var element(model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug());
        return KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(GetImpl()), element);
    }
};
}  // namespace

class LgcUndoRedo : public VelmoraTest {
protected:
    void SetUp() override {
        g_build = BuildDoes::Nothing;
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        // Build creates its element in the current model, while the fixture looks numbers up in
        // this one, so both must be the same model.
        KyrvaModel::SetCurrent(model);
    }
    // An annotation of that type linked to a legacy text of the drawing.
    KyrISpecObject_var Annotation(const char* type) {
        ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>(type);
        // The scripted build takes the place of the type's own (the legacy texts and frames build nothing).
        KyrDictionary::AttachFake(
            type, KyrIBuild::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new ScriptedBuild); },
            [](KyrBaseUnknown* object) -> void* {
                // The result travels as void*, so it must already point at the KyrIBuild part of
                // the object; an object of another class gives null.
                auto* typed = dynamic_cast<ScriptedBuild*>(object);
                return typed ? static_cast<KyrIBuild*>(typed) : nullptr;
            },
            true);
        KyrISpecObject_var made = drawing.MakeFeature(type, "Annotation");
        KyrAdopt(made->AddAttribute("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
        // Overwritten by each call, so checks on the former element belong before the next
        // annotation is made.
        former = model->CreateElement(KyrLgcTextType).number;
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(made.get()),
                                                 KyrILinkableObject_var(model->GetEntity(former)->GetPlug()));
        return made;
    }
    // Null when the feature has no linked element: the status of GetLgcObject is not looked at,
    // only whether it filled the variable.
    KyrvaEntity* Linked(KyrBaseUnknown* feature) {
        KyrILinkableObject_var element;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element);
        return element ? KyrvaPlug::GetEntity(element) : nullptr;
    }
    // Also asked about an element already deleted, so it relies on the model still finding that
    // number.
    bool Alive(int number) { return model->GetElement(number)->alive; }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    int former = 0;
};

TEST_F(LgcUndoRedo, EachTypeIsRebuiltAndKeepsOneLiveElementWhateverTheBuildDoes) {
    struct Case {
        // formerKept is true where the build supplies no replacement, by doing nothing or by
        // raising: the former element must then be linked again and still alive.
        BuildDoes build;
        bool formerKept;
    };
    for (const char* type : {"DrwSimpleText", "DrwDatumTarget", "DrwDatumFeature", "DrwBalloon", "DrwCoordDimension",
                             "DrwGDT", "DrwRough"}) {
        for (const Case& c :
             {Case{BuildDoes::Links, false}, Case{BuildDoes::Nothing, true}, Case{BuildDoes::Raises, true}}) {
            SCOPED_TRACE(std::string(type) + " build " + std::to_string(static_cast<int>(c.build)));
            g_build = c.build;
            KyrISpecObject_var annotation = Annotation(type);
            // Read after the annotation is made, since the model is shared by all the cases and
            // only validations caused by UndoRedo should count.
            int validations = model->ValidationCount();
            KyrIDrwUndoRedo_var undo(annotation.get());
            ASSERT_TRUE(undo);
            undo->UndoRedo();
            // The attempt counts even when the build raises.
            EXPECT_EQ(1, KyrSpecObject::FromComponent(annotation)->BuildCount());
            KyrvaEntity* linked = Linked(annotation);
            ASSERT_NE(nullptr, linked);
            EXPECT_EQ(c.formerKept, linked->GetJele() == former);
            // The former element is alive exactly when it is still the linked one.
            EXPECT_EQ(c.formerKept, Alive(former));
            EXPECT_TRUE(Alive(linked->GetJele()));
            // Replacing the element costs one validation, so a count of 4 becomes 5 with Links and
            // stays 4 with Nothing or Raises.
            EXPECT_EQ(validations + (c.formerKept ? 0 : 1), model->ValidationCount());
        }
    }
    // A raised build must not leave a report either.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcUndoRedo, AnAnnotationWithoutLegacyElementIsRebuiltOnly) {
    g_build = BuildDoes::Nothing;
    ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>("DrwBalloon");
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    // The link attribute exists but is never filled, so there is no former element to return to
    // and the link is still null after the rebuild.
    KyrAdopt(balloon->AddAttribute("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
    KyrIDrwUndoRedo_var(balloon.get())->UndoRedo();
    EXPECT_EQ(1, KyrSpecObject::FromComponent(balloon)->BuildCount());
    EXPECT_EQ(nullptr, Linked(balloon));
    EXPECT_TRUE(Checks().empty());
}
