// Creation of annotation breaks from a legacy element or an annotation component, and their copy and paste
// and local reference, each with its own legacy element.
#include <algorithm>
#include <memory>

#include "CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnBrokenFactory.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotationCCPAdapter.h"
#include "KyrIAnnStatusColorRepositories.h"
#include "KyrICutAndPastable.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrIMove2D.h"
#include "KyrINewDuplicate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrIProperty.h"
#include "KyrMathConstants.h"
#include "KyrSpecContainer.h"
#include "KyrSysSettingRepository.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Source names expected in the reports of the factory and of the copy and paste code.
const char* const kFactory = "Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenFactory";
const char* const kCCP = "Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenCCP";

// A duplication of legacy elements that gives nothing.
class BarrenDuplicate : public KyrINewDuplicate {
public:
    // Returns a new empty list, not null, so callers meet a duplication that ran but produced no
    // element.
    KyrListValKyrBaseUnknown_var* Duplicate(KyrBaseUnknown_var) override { return new KyrListValKyrBaseUnknown_var; }
};
// Replaces the duplication for the three legacy types a break can be made of. Call it after any
// setup that needs a real duplicate, as later duplications give nothing.
void MakeDuplicationBarren() {
    for (const char* type : {KyrLgcTextType, KyrLgcDimensionType, KyrLgcDimSystemType})
        KyrDictionary::AttachFake(
            type, IID_KyrINewDuplicate, [] { return static_cast<KyrBaseUnknown*>(new BarrenDuplicate); },
            [](KyrBaseUnknown* o) -> void* {
                auto* typed = dynamic_cast<BarrenDuplicate*>(o);
                return typed ? static_cast<KyrINewDuplicate*>(typed) : nullptr;
            },
            true);
}
}  // namespace

class BrokenFactory : public VelmoraTest {
protected:
    // Texts get a component that can hold a legacy element. If the model is missing, the fatal
    // failure keeps gtest from running the test body.
    void SetUp() override {
        ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>("DfDrwText");
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
    }
    // Creates an element of the given type and fetches it back by its number, so the entity
    // returned is the one the model holds.
    KyrvaEntity* Element(KyrvaModel* in, const char* type) { return in->GetEntity(in->CreateElement(type).number); }
    // The result code is dropped on purpose of reading: a feature without a legacy element simply
    // gives an empty handler, which the tests check for.
    static KyrILinkableObject_var LgcOf(KyrBaseUnknown* feature) {
        KyrILinkableObject_var element;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element);
        return element;
    }
    // Counts the breaks in the drawing's container, so features that no handler points to any more
    // are found too.
    int Breaks(TestDrawing& in) {
        KyrListValKyrBaseUnknown_var members;
        return KyrSpecContainer::FromComponent(in.container)->ListMembersOfType("DrwAnnBroken", members);
    }
    // Both values start at -1, so a getter that wrote nothing cannot pass for kind 1 to 3 or
    // context 0 or 1.
    struct Made {
        int kind = -1, context = -1;
    };
    static Made Read(KyrIDrwAnnBroken* broken) {
        Made m;
        broken->GetBrokenType(m.kind);
        broken->GetContextFlag(m.context);
        return m;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
};

// For each legacy type the break must carry its kind, sit in the view and own a copy of the
// element, made in the same model. It is also stamped with the current annotation version and gets
// a "ConnectME" dispatch.
TEST_F(BrokenFactory, ABreakOfAnEntityCopiesItIntoTheViewWithItsKindAndContext0) {
    struct Case {
        const char* type;
        int kind;
    };
    for (const Case& c : {Case{KyrLgcDimensionType, 1}, Case{KyrLgcTextType, 2}, Case{KyrLgcDimSystemType, 3}}) {
        SCOPED_TRACE(c.type);
        KyrvaEntity* entity = Element(model, c.type);
        KyrIDrwAnnBroken_var made;
        KyrDrwAnnBrokenFactory factory(drawing.view);
        ASSERT_EQ(S_OK, factory.CreateBreakOnLgcEntity(entity, made));
        ASSERT_TRUE(made);
        EXPECT_EQ(c.kind, Read(made).kind);
        EXPECT_EQ(0, Read(made).context);
        KyrISpecObject_var feature(made.get());
        // The father is the view given to the factory, which is what puts the break in it.
        EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(feature->GetFather()), drawing.view));
        KyrILinkableObject_var own = LgcOf(made);
        ASSERT_TRUE(own);
        // A different entity proves a copy was made; sharing the element would let a change to one
        // show in the other.
        EXPECT_NE(entity, KyrvaPlug::GetEntity(own));
        EXPECT_EQ(model, KyrvaPlug::GetEntity(own)->IsOfModel());
        int version = 0;
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetVersionNumber(made, version));
        EXPECT_EQ(KyrAnnConfiguration::GetCurrentAnnVersion(), version);
        // The dispatches are recorded by implementation object, hence the search with GetImpl and
        // not with the handler.
        const auto connected = KyrAnnModelToolbox::DispatchedFor("ConnectME");
        EXPECT_NE(connected.end(), std::find(connected.begin(), connected.end(), feature->GetImpl()));
    }
    // The handler of each round is gone by now, but its break stays in the container: 3 types, 3
    // breaks.
    EXPECT_EQ(3, Breaks(drawing));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenFactory, ABreakOfAComponentCopiesItsLegacyElementWithContext1) {
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", "Text.1");
    KyrvaEntity* entity = Element(model, KyrLgcTextType);
    // The element has to be attached first, because the factory takes it from the component; a
    // component without one is refused, as the next test shows.
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(text.get()),
                                                             KyrILinkableObject_var(entity->GetPlug())));
    KyrIDrwAnnBroken_var made;
    KyrDrwAnnBrokenFactory factory(drawing.view);
    ASSERT_EQ(S_OK, factory.CreateBreakOnComponent(text, made));
    EXPECT_EQ(2, Read(made).kind);
    // Context 1 marks a break made from a component, where one made directly from an entity has 0.
    EXPECT_EQ(1, Read(made).context);
    KyrILinkableObject_var own = LgcOf(made);
    ASSERT_TRUE(own);
    EXPECT_NE(entity, KyrvaPlug::GetEntity(own));
    EXPECT_EQ(model, KyrvaPlug::GetEntity(own)->IsOfModel());
    // The component keeps its own element.
    EXPECT_EQ(entity, KyrvaPlug::GetEntity(LgcOf(text)));
    EXPECT_TRUE(Checks().empty());
}

// Four refused calls: two null inputs, an entity of the wrong type and a component without an
// element. Each leaves one report, and none leaves a break.
TEST_F(BrokenFactory, BadInputCreatesNothing) {
    KyrDrwAnnBrokenFactory factory(drawing.view);
    KyrIDrwAnnBroken_var made;
    EXPECT_EQ(E_INVALIDARG, factory.CreateBreakOnLgcEntity(nullptr, made));
    EXPECT_EQ(E_INVALIDARG, factory.CreateBreakOnComponent(nullptr, made));
    // Round parentheses are needed here: they ask for two equal reports, one for each null input.
    EXPECT_EQ((std::vector<CheckReport>(2, {"ON POINTER ", "", kFactory})), Checks());
    // Reports add up until cleared, so each kind of refusal starts from an empty list.
    ClearChecks();
    // The container element of the legacy model is no annotation element.
    EXPECT_EQ(E_INVALIDARG, factory.CreateBreakOnLgcEntity(model->GetEntity(1), made));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kFactory}}), Checks());
    ClearChecks();
    // A component without legacy element.
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", "Text.1");
    // Here the argument itself is valid and only its element is missing, so the code is
    // E_UNEXPECTED and not E_INVALIDARG.
    EXPECT_EQ(E_UNEXPECTED, factory.CreateBreakOnComponent(text, made));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kFactory}}), Checks());
    EXPECT_FALSE(made);
    EXPECT_EQ(0, Breaks(drawing));
}

// A missing duplicate is not an error for the factory: the break is created and put in the view,
// only without a legacy element. Code that reads the element of a break must therefore cope with
// an empty one.
TEST_F(BrokenFactory, ADuplicationGivingNothingStillMakesTheBreak) {
    MakeDuplicationBarren();
    KyrIDrwAnnBroken_var made;
    KyrDrwAnnBrokenFactory factory(drawing.view);
    EXPECT_EQ(S_OK, factory.CreateBreakOnLgcEntity(Element(model, KyrLgcTextType), made));
    ASSERT_TRUE(made);
    EXPECT_FALSE(LgcOf(made));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(KyrISpecObject_var(made.get())->GetFather()), drawing.view));
    EXPECT_EQ(1, Breaks(drawing));
}

TEST_F(BrokenFactory, AFailureAfterInstantiationLeavesNoBreak) {
    // Over the sheet the break cannot be put in a view.
    KyrIDrwAnnBroken_var made;
    KyrDrwAnnBrokenFactory factory(drawing.sheet);
    // The entity is valid, so the call gets past its input checks and fails later. The feature
    // made by then has to be taken away again, which the count of 0 confirms.
    EXPECT_EQ(E_UNEXPECTED, factory.CreateBreakOnLgcEntity(Element(model, KyrLgcTextType), made));
    EXPECT_FALSE(made);
    EXPECT_EQ(0, Breaks(drawing));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kFactory}}), Checks());
}

class BrokenCopy : public BrokenFactory {
protected:
    // A break of the first drawing and its paste into the second: a break there that still shares the element.
    void SetUp() override {
        // Must run first: it provides the model in which the source's element is created.
        BrokenFactory::SetUp();
        KyrDrwAnnBrokenFactory factory(drawing.view);
        ASSERT_EQ(S_OK, factory.CreateBreakOnLgcEntity(Element(model, KyrLgcDimensionType), source));
        copy = second.Instanciate("DrwAnnBroken", "Pasted");
        // The paste is built by hand. Type 1 and context 0 are the values the factory gives a
        // break of a dimension entity, so the copy matches its source.
        KyrISpecAttrAccess_var(copy.get())->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwAnnBrokenDrwAnnBrokenType(), 1);
        KyrIProperty_var(copy.get())->SetShortProperty("Context", 0);
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(copy.get()), LgcOf(source));
        KyrDrwAnnComponentServices::SetCurrentVersionNumber(copy);
        // The pair tells the post-processing which source the pasted break came from.
        associations.Associate(source, copy);
    }
    // Casts the copy's paste interface to the adapter class, whose DoPostProcessUpdate the tests
    // call directly. The pointer owns nothing, so it is only good while the copy exists.
    KyrDrwAnnotationCCPAdapter* Adapter() {
        KyrICutAndPastable_var ccp(copy.get());
        return dynamic_cast<KyrDrwAnnotationCCPAdapter*>(ccp.get());
    }

    // Declared before the handlers, so it is destroyed after them and the copy is released while
    // its drawing still exists.
    TestDrawing second{"Drawing2"};
    KyrIDrwAnnBroken_var source;
    KyrISpecObject_var copy;
    KyrBaseUnknown_Associations associations;
};

// Compares the two values of the last argument on the same copy: with 1 the element stays shared,
// with 0 the copy gets its own.
TEST_F(BrokenCopy, APastedBreakOwnsItsLegacyElementInItsOwnModel) {
    ASSERT_NE(nullptr, Adapter());
    // With 1 the call succeeds and changes nothing about the element. It has to come before the
    // call with 0, after which nothing would be shared any more.
    EXPECT_EQ(S_OK, Adapter()->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 1));
    EXPECT_TRUE(KyrOmxAreCOMEqual(LgcOf(copy), LgcOf(source)));
    EXPECT_EQ(S_OK, Adapter()->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    KyrILinkableObject_var own = LgcOf(copy);
    ASSERT_TRUE(own);
    EXPECT_FALSE(KyrOmxAreCOMEqual(own, LgcOf(source)));
    // The duplicate is made in the model of the second drawing, not in the one where the source's
    // element lives.
    EXPECT_EQ(second.LegacyModel(), KyrvaPlug::GetEntity(own)->IsOfModel());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenCopy, WhenDuplicationFailsThePastedBreakOwnsNoneRatherThanItsSources) {
    // Only now, after SetUp: the source was already made with a real duplicate, so it has an
    // element that the copy can lose.
    MakeDuplicationBarren();
    const CheckReport failed{"", "Duplication de l'element Lgc de l'annbroken a echoue", kCCP};
    // The call still answers S_OK, so the report is the only sign that the duplication failed.
    EXPECT_EQ(S_OK, Adapter()->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    // The shared element is let go even though nothing replaces it; keeping it would tie the copy
    // to an element in the other drawing's model.
    EXPECT_FALSE(LgcOf(copy));
    EXPECT_TRUE(LgcOf(source));
    EXPECT_EQ(std::vector<CheckReport>{failed}, Checks());
    ClearChecks();
    // The local reference does the same.
    KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(copy.get()), LgcOf(source));
    // The copy has been given the source's element again just before, because the first half left
    // it with none and an empty result would then prove nothing.
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(copy.get())->AdjustForLocalRef());
    EXPECT_FALSE(LgcOf(copy));
    EXPECT_EQ(std::vector<CheckReport>{failed}, Checks());
}

// Does the same as the paste's post-processing, but needs no associations: the copy's own
// interface is enough.
TEST_F(BrokenCopy, ALocalReferenceGivesTheCopyItsOwnElement) {
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(copy.get())->AdjustForLocalRef());
    KyrILinkableObject_var own = LgcOf(copy);
    ASSERT_TRUE(own);
    EXPECT_EQ(second.LegacyModel(), KyrvaPlug::GetEntity(own)->IsOfModel());
}

// Follows one break through the whole chain: made from a dimension, pasted into a second drawing,
// moved and recoloured. After the paste and the move, the source is checked too, so that a change
// reaching it through a shared element or placement would show.
TEST_F(BrokenFactory, EndToEndABreakOfADimensionPastedRotatedAndRecoloured) {
    // A dimension of the first drawing and the break of its legacy element.
    // The copy of a break points at nothing here: a double in place of the break's own paste adapter.
    ccp::Attach<KyrIDrwElement, ccp::PointedElements>("DrwAnnBroken", true);
    TestDimension dimension = DimensionBuilder::NewDimension(drawing);
    KyrvaEntity* element = Element(model, KyrLgcDimensionType);
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                             KyrILinkableObject_var(element->GetPlug())));
    KyrIDrwAnnBroken_var source;
    // The factory is a temporary that lives only for this call; the break belongs to the drawing
    // and outlasts it.
    ASSERT_EQ(S_OK, KyrDrwAnnBrokenFactory(drawing.view).CreateBreakOnComponent(dimension.feature, source));
    EXPECT_EQ(1, Read(source).kind);
    // Made from the dimension component, hence context 1, unlike the breaks made from an entity.
    EXPECT_EQ(1, Read(source).context);
    KyrICutAndPastable_var sourceCCP(source.get());
    ASSERT_TRUE(sourceCCP);
    KyrListValKyrBaseUnknown_var boundary;
    // Answers 1 and not S_OK, which would be 0. The boundary is the break alone, at index 1, as
    // these lists count from 1.
    EXPECT_EQ(1, sourceCCP->BoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont")));
    ASSERT_EQ(1, boundary.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(boundary[1], source));

    // What the paste makes in the second drawing: the break's data, still sharing the source's element.
    TestDrawing second{"Drawing2"};
    KyrISpecObject_var copy = second.Instanciate("DrwAnnBroken", "Pasted");
    int kind = 0, context = 0;
    // Read from the source and not written as constants, so the copy carries the real values, kind
    // 1 and context 1.
    source->GetBrokenType(kind);
    source->GetContextFlag(context);
    KyrISpecAttrAccess_var(copy.get())->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwAnnBrokenDrwAnnBrokenType(), kind);
    // The property takes an unsigned short, so the int is narrowed explicitly; the context is only
    // 0 or 1 here.
    KyrIProperty_var(copy.get())->SetShortProperty("Context", static_cast<unsigned short>(context));
    KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(copy.get()), LgcOf(source));
    KyrDrwAnnComponentServices::SetCurrentVersionNumber(copy);
    KyrBaseUnknown_Associations associations;
    associations.Associate(source, copy);
    KyrICutAndPastable_var pastable(copy.get());
    KyrListValKyrBaseUnknown_var pastedObjects;
    pastedObjects.Append(copy);
    // Paste returns a list allocated for the caller; the unique_ptr deletes it even when an
    // assertion leaves the test early.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> kept(
        pastable->Paste(pastedObjects, nullptr, KyrFormat::Get("KyrPrtCont")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(1, kept->Size());
    // Update is what replaces the shared element by the copy's own, so the checks on ownership
    // below must follow it. Like BoundaryExtract it answers 1 on success.
    ASSERT_EQ(1, pastable->Update(associations, KyrFormat::Get("KyrPrtCont"), nullptr));

    // Its own legacy dimension in the second model; the source keeps its own in the first.
    KyrILinkableObject_var own = LgcOf(copy);
    ASSERT_TRUE(own);
    EXPECT_FALSE(KyrOmxAreCOMEqual(own, LgcOf(source)));
    EXPECT_EQ(second.LegacyModel(), KyrvaPlug::GetEntity(own)->IsOfModel());
    EXPECT_EQ(KyrLgcDimensionType, std::string(own->GetImpl()->GetLateType()));
    EXPECT_EQ(model, KyrvaPlug::GetEntity(LgcOf(source))->IsOfModel());
    // The dimension still holds its first element: neither the break nor the paste took it over.
    EXPECT_EQ(element, KyrvaPlug::GetEntity(LgcOf(dimension.feature)));

    // Rotated a quarter turn and moved to (20, 10): its placement; the source's is untouched.
    KyrIDrwAnnBroken_var pasted(copy.get());
    // The pairs are the image of the x axis, the image of the y axis and the shift. The x axis (1,
    // 0) goes to (0, 1), a quarter turn to the left, and the origin to (20, 10). The determinant
    // is 0 * 0 - 1 * (-1) = 1, so neither scale nor mirroring changes.
    const double c[6] = {0, 1, -1, 0, 20, 10};
    KyrIMove2D_var(copy.get())->Move(KyrMathTransformation2D(c));
    double x = 0, y = 0, scale = 0;
    pasted->GetPosition(x, y);
    EXPECT_EQ(20.0, x);
    EXPECT_EQ(10.0, y);
    // The angle is computed, so it is compared with a tolerance, while the position comes out
    // exactly.
    EXPECT_NEAR(KyrPIBY2, pasted->GetOrientation(), 1e-12);
    EXPECT_EQ(S_OK, pasted->GetVisualScale(scale));
    EXPECT_EQ(1.0, scale);
    // Starts at 1, so the expected 0 must have been written by the call.
    unsigned char mirrored = 1;
    EXPECT_EQ(S_OK, pasted->GetMirrorFlag(mirrored));
    EXPECT_EQ(0, mirrored);
    // Still holds 20 from the copy, so reading 0 shows the source answered and did not move.
    source->GetPosition(x, y);
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0.0, source->GetOrientation());

    // Recoloured: the colour of broken annotations changes; the pasted break is told and takes it.
    KyrIAnnStatusProperties_var status(copy.get());
    ASSERT_TRUE(status);
    KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions");
    // Both settings and the black are written before the first colour request, so that request
    // already answers the colour of broken annotations.
    options->WriteSetting("DimDesignMode", 1);
    options->WriteSetting("DimBroken", 1);
    const int black[3] = {0, 0, 0};
    options->WriteSetting("DimBrokenColor", black, 3);
    // Starts at 9 each: left untouched they would add up to 27, not to the 0 of black.
    int r = 9, g = 9, b = 9;
    // The second drawing listens from its first request on.
    EXPECT_EQ(S_OK, status->GetStatusColor(r, g, b));
    EXPECT_EQ(0, r + g + b);
    const int rgb[3] = {200, 10, 30};
    // Written after the first request, so the drawing is already listening and the change must
    // reach the pasted break.
    options->WriteSetting("DimBrokenColor", rgb, 3);
    const auto& notified = KyrDibVisuEventsToolbox::Notified();
    // Looks for the pair of the copy's implementation object and the event name, as other objects
    // or events may be recorded as well.
    EXPECT_NE(notified.end(), std::find_if(notified.begin(), notified.end(), [&](const auto& n) {
                  return n.first == copy->GetImpl() && n.second == "KyrAnnColorStatusChanged";
              }));
    // Asks again, because the notification only tells of a change; the new colour is read with the
    // next request.
    EXPECT_EQ(S_OK, status->GetStatusColor(r, g, b));
    EXPECT_EQ(200, r);
    EXPECT_EQ(10, g);
    EXPECT_EQ(30, b);
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(BrokenCopy, TheExtensionsOfBreaks) {
    // All three classes extend the one late type, so any break offers their interfaces. The name
    // is streamed into the assertion to tell which class is missing.
    for (const char* name : {"KyrDrwAnnBrokenCCP", "KyrDrwAnnBrokenForLocalRef", "KyrDrwAnnBroken"}) {
        KyrMetaClass* meta = KyrMetaClass::Find(name);
        ASSERT_NE(nullptr, meta) << name;
        EXPECT_STREQ("DrwAnnBroken", meta->GetLateType());
    }
    EXPECT_EQ(2, KyrMetaClass::Find("KyrDrwAnnBroken")->GetClassType());
    EXPECT_TRUE(KyrMetaClass::Find("KyrDrwAnnBroken")->IsAKindOf("KyrSpecObjectExt"));
    // The paste class has to derive from ObjectCCP_SPEC; the meta objects are compared by address.
    EXPECT_EQ(ObjectCCP_SPEC::MetaObject(), KyrMetaClass::Find("KyrDrwAnnBrokenCCP")->GetBase());
}
