// A view duplicating annotations into itself: what is copied along, what is handed back, the copy-and-paste type
// and the format around the call.
#include <map>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrCCP_global_services.h"
#include "KyrFormat.h"
#include "KyrIDftAnnotDuplicator.h"
#include "KyrIDimCst.h"
#include "KyrIGraphicProperties.h"
#include "KyrISketchElement.h"
#include "KyrITTRS.h"
#include "KyrSpecContainerCCP.h"
#include "KyrSpecCopyEngine.h"
#include "contracts/TestDimensionFixture.h"

namespace duplicate {
// Empty on purpose: attaching it to a late type makes features of that type answer
// KyrIDftAnnotation, and that is how SetUp decides what counts as an annotation here.
class Annotation : public KyrIDftAnnotation {};
class TTRS : public KyrITTRS {};

// Sketch geometry: no sketch of its own; its graphic property recorded per element.
class SketchElement : public KyrISketchElement, public KyrIGraphicProperties {
public:
    // The out pointer is optional and is nulled before the failure is returned, so a caller never
    // reads a stale sketch.
    HRESULT GetSketch(const KyrIID&, void** sketch) override {
        if (sketch) *sketch = nullptr;
        return E_FAIL;
    }
    HRESULT SetGraphicProperty(int value) override {
        // Keyed by GetImpl, so an element has one entry whichever interface pointer the call came
        // through.
        Values()[GetImpl()] = value;
        return S_OK;
    }
    HRESULT GetGraphicProperty(int& value) override {
        auto found = Values().find(GetImpl());
        // An element nobody set fails and leaves value untouched, which keeps "never set" distinct
        // from a stored 0.
        if (found == Values().end()) return E_FAIL;
        value = found->second;
        return S_OK;
    }
    // Shared by the whole process and keyed by raw pointers that keep nothing alive, so TearDown
    // has to empty it or entries would carry over to the next test.
    static std::map<KyrBaseUnknown*, int>& Values() {
        static std::map<KyrBaseUnknown*, int> values;
        return values;
    }
};

// A dimension constraint on the elements a test gives it.
class DimCst : public KyrIDimCst {
public:
    HRESULT GetDimCstElements(KyrBaseUnknown_var& a, KyrBaseUnknown_var& b, KyrBaseUnknown_var& c,
                              KyrIContainer*) override {
        // A constraint no test registered gets a fresh empty entry here rather than an error.
        std::vector<KyrBaseUnknown_var>& elements = Elements()[GetImpl()];
        // Brings the stored list to exactly three: with two elements given, c comes back null;
        // with none, all three do; a fourth would be cut off.
        elements.resize(3);
        a = elements[0];
        b = elements[1];
        c = elements[2];
        return S_OK;
    }
    // Unlike the graphic values, this table holds its elements through handles, so they stay
    // referenced until TearDown clears it.
    static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>>& Elements() {
        static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>> elements;
        return elements;
    }
};
}  // namespace duplicate

class AnnotDuplicatorTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ccp::Attach<KyrIDftAnnotation, duplicate::Annotation>("DrwDimension");
        ccp::Attach<KyrIDftAnnotation, duplicate::Annotation>("TestAnnotation");
        ccp::Attach<KyrITTRS, duplicate::TTRS>("TestTTRS");
        // TestAnnotationTTRS gets both interfaces, so a test can tell whether being a KyrITTRS
        // outweighs being an annotation.
        ccp::Attach<KyrITTRS, duplicate::TTRS>("TestAnnotationTTRS");
        ccp::Attach<KyrIDftAnnotation, duplicate::Annotation>("TestAnnotationTTRS");
        // The same class serves two interfaces of one late type; its values live in a static map,
        // so they do not depend on which attachment answers.
        ccp::Attach<KyrISketchElement, duplicate::SketchElement>("TestSketchElement");
        ccp::Attach<KyrIGraphicProperties, duplicate::SketchElement>("TestSketchElement");
        ccp::Attach<KyrIDimCst, duplicate::DimCst>("TestDimCst");
        TestDimensionFixture::SetUp();
        duplicator = KyrIDftAnnotDuplicator_var(drawing.view.get());
        // 7 is just a value the tests can recognise as the caller's own type. The history is
        // cleared after it is set, so that it holds only the changes made by the call under test.
        KyrCCP_global_services::SetCCPType(7);
        KyrCCP_global_services::ClearHistory();
    }
    void TearDown() override {
        KyrCCP_global_services::SetCCPType(0);
        KyrCCP_global_services::ClearHistory();
        duplicate::SketchElement::Values().clear();
        duplicate::DimCst::Elements().clear();
        // The handle on the view is let go before the base class takes the drawing down.
        duplicator = nullptr;
        TestDimensionFixture::TearDown();
    }

    KyrISpecObject_var Feature(const char* lateType) { return drawing.MakeFeature(lateType, lateType, true); }
    // The dimension driven by a dimension constraint on the elements.
    KyrISpecObject_var DriveBy(const std::vector<KyrBaseUnknown_var>& elements) {
        KyrISpecObject_var constraint = drawing.MakeFeature("TestDimCst", "constraint", false);
        // The elements are registered under the constraint's GetImpl, the same key
        // GetDimCstElements looks up, before the constraint becomes the dimension's holder.
        duplicate::DimCst::Elements()[constraint->GetImpl()] = elements;
        SetHolder(constraint.get());
        return constraint;
    }
    static KyrBaseUnknown* SourceOf(KyrBaseUnknown* copy) { return KyrSpecCopyEngine::SourceOf(copy).get(); }
    // The objects of the view whose sources are of the late type.
    std::vector<KyrBaseUnknown*> CopiesInView(const char* lateType) const {
        KyrListValKyrBaseUnknown_var components;
        drawing.view->ListComponents(nullptr, components);
        std::vector<KyrBaseUnknown*> found;
        for (const KyrBaseUnknown_var& component : components) {
            KyrISpecObject_var feature(component.get());
            KyrBaseUnknown_var source = KyrSpecCopyEngine::SourceOf(component.get());
            // Originals lie in the same view and may share the late type; they have no source, and
            // that test keeps them out. GetImpl pointers are returned so that they can be used as
            // keys into SketchElement::Values().
            if (feature && source && feature->GetType().ConvertToUTF8() == lateType) found.push_back(component->GetImpl());
        }
        return found;
    }

    KyrIDftAnnotDuplicator_var duplicator;
};

TEST_F(AnnotDuplicatorTest, AnAnnotationIsPastedIntoTheViewAndHandedBack) {
    ASSERT_TRUE(duplicator);
    KyrISpecObject_var annotation = Feature("TestAnnotation");
    KyrIDftAnnotation* result = nullptr;
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotation(annotation.get(), &result, nullptr));
    ASSERT_NE(nullptr, result);
    // The call hands back a raw pointer with a reference the caller owns; adopting it releases
    // that reference at the end of the test.
    KyrIDftAnnotation_var duplicate = KyrAdopt(result);
    EXPECT_FALSE(duplicate->IsEqual(annotation.get()));
    EXPECT_EQ(annotation->GetImpl(), SourceOf(duplicate.get()));
    EXPECT_EQ(1, drawing.view->IsComponent(duplicate.get()));
    // The call switches to type 3 for the paste and then puts back the caller's 7.
    EXPECT_EQ((std::vector<int>{3, 7}), KyrCCP_global_services::History());
    EXPECT_EQ(7, KyrCCP_global_services::GetCCPType());
    // With no format passed in, none may remain registered under this name after the call.
    EXPECT_EQ(nullptr, KyrFormat::GetRegisteredFormat("KyrDrwCont"));
}

TEST_F(AnnotDuplicatorTest, ADimensionDrivenBySketchGeometryTakesItAlongAsConstructionGeometry) {
    KyrISpecObject_var first = Feature("TestSketchElement");
    KyrISpecObject_var notSketch = Feature("TestAnnotation");
    KyrISpecObject_var second = Feature("TestSketchElement");
    // The annotation sits between the two sketch elements to show that the elements are filtered
    // one by one: the search does not stop at the first that is no sketch geometry.
    DriveBy({KyrBaseUnknown_var(first.get()), KyrBaseUnknown_var(notSketch.get()), KyrBaseUnknown_var(second.get())});
    KyrIDftAnnotation* result = nullptr;
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotation(dimension.feature.get(), &result, nullptr));
    KyrIDftAnnotation_var duplicate = KyrAdopt(result);
    EXPECT_EQ(dimension.feature->GetImpl(), SourceOf(duplicate.get()));
    std::vector<KyrBaseUnknown*> sketchCopies = CopiesInView("TestSketchElement");
    ASSERT_EQ(2u, sketchCopies.size());
    std::vector<KyrBaseUnknown*> sources;
    for (KyrBaseUnknown* copy : sketchCopies) {
        sources.push_back(SourceOf(copy));
        // at() throws for a copy whose property was never set, so a missing call cannot pass for
        // the expected 0.
        EXPECT_EQ(0, duplicate::SketchElement::Values().at(copy));
    }
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), second->GetImpl()}), sources);
    EXPECT_TRUE(CopiesInView("TestAnnotation").empty());
    // Only the copies receive the property; the source element keeps no entry.
    EXPECT_EQ(0u, duplicate::SketchElement::Values().count(first->GetImpl()));
}

TEST_F(AnnotDuplicatorTest, ADimensionWithoutDimensionConstraintGoesAlone) {
    // Lies in the view but drives nothing, so being next to the dimension must not be enough to
    // have it copied.
    KyrISpecObject_var sketch = Feature("TestSketchElement");
    KyrIDftAnnotation* result = nullptr;
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotation(dimension.feature.get(), &result, nullptr));
    KyrIDftAnnotation_var duplicate = KyrAdopt(result);
    EXPECT_TRUE(CopiesInView("TestSketchElement").empty());
    EXPECT_TRUE(duplicate::SketchElement::Values().empty());
}

TEST_F(AnnotDuplicatorTest, ObjectsOfTheTechnologicalResultKindAreNeverPasted) {
    KyrISpecObject_var annotation = Feature("TestAnnotationTTRS");
    KyrIDftAnnotation* result = nullptr;
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotation(annotation.get(), &result, nullptr));
    EXPECT_EQ(nullptr, result);
    EXPECT_TRUE(CopiesInView("TestAnnotationTTRS").empty());

    KyrISpecObject_var kept = Feature("TestAnnotation");
    KyrISpecObject_var dropped = Feature("TestTTRS");
    KyrRawCollPV annotations, results;
    // The collection stores untyped pointers, so each entry is cast to KyrBaseUnknown* first: the
    // pointer has to go in as exactly the type it is read back as.
    annotations.Append(static_cast<KyrBaseUnknown*>(dropped.get()));
    // A null entry is skipped and does not fail the call: of the three entries only the last
    // yields a result.
    annotations.Append(nullptr);
    annotations.Append(static_cast<KyrBaseUnknown*>(kept.get()));
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotations(annotations, results, nullptr));
    ASSERT_EQ(1, results.Size());
    // Results come back as KyrIDftAnnotation*, not as the KyrBaseUnknown* of the input, and the
    // collection counts from 1.
    KyrIDftAnnotation_var duplicate = KyrAdopt(static_cast<KyrIDftAnnotation*>(results[1]));
    EXPECT_EQ(kept->GetImpl(), SourceOf(duplicate.get()));
    EXPECT_TRUE(CopiesInView("TestTTRS").empty());
}

TEST_F(AnnotDuplicatorTest, SeveralAnnotationsAreHandedBackInOrder) {
    KyrISpecObject_var first = Feature("TestAnnotation");
    KyrISpecObject_var notAnnotation = Feature("TestSketchElement");
    KyrISpecObject_var second = Feature("TestAnnotation");
    KyrRawCollPV annotations, results;
    for (KyrISpecObject* feature : {first.get(), notAnnotation.get(), second.get()})
        annotations.Append(static_cast<KyrBaseUnknown*>(feature));
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotations(annotations, results, nullptr));
    // Three objects go in and two come back: the sketch element is pasted too, but its copy is no
    // annotation and leaves no gap in the results.
    ASSERT_EQ(2, results.Size());
    std::vector<KyrBaseUnknown*> sources;
    for (void* entry : results) {
        KyrIDftAnnotation_var duplicate = KyrAdopt(static_cast<KyrIDftAnnotation*>(entry));
        sources.push_back(SourceOf(duplicate.get()));
    }
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), second->GetImpl()}), sources);
    // The geometry went along with no graphic property set.
    EXPECT_EQ(1u, CopiesInView("TestSketchElement").size());
    // Geometry passed in directly is treated differently from geometry taken along by a dimension,
    // whose copies get the property 0.
    EXPECT_TRUE(duplicate::SketchElement::Values().empty());
}

TEST_F(AnnotDuplicatorTest, NothingToDuplicateOrNothingPastedFails) {
    KyrRawCollPV none, results;
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotations(none, results, nullptr));
    KyrISpecObject_var sketch = Feature("TestSketchElement");
    KyrIDftAnnotation* result = nullptr;
    // The paste itself succeeds here; the call fails because the copy is no annotation that could
    // be handed back.
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotation(sketch.get(), &result, nullptr));
    EXPECT_EQ(nullptr, result);
    // The pasted copy stays where it was pasted.
    EXPECT_EQ(1u, CopiesInView("TestSketchElement").size());
    EXPECT_EQ(7, KyrCCP_global_services::GetCCPType());
    // A null argument, whether the annotation or the place for the result, is told apart from a
    // failed paste by its own code.
    EXPECT_EQ(E_INVALIDARG, duplicator->DuplicateAnnotation(nullptr, &result, nullptr));
    EXPECT_EQ(E_INVALIDARG, duplicator->DuplicateAnnotation(sketch.get(), nullptr, nullptr));
    EXPECT_EQ(0, results.Size());
}

TEST_F(AnnotDuplicatorTest, AFormatTheContainerDoesNotTakeFailsTheCallAndRestoresTheType) {
    KyrISpecObject_var annotation = Feature("TestAnnotation");
    KyrFormat foreign("not a drafting format");
    KyrIDftAnnotation* result = nullptr;
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotation(annotation.get(), &result, &foreign));
    EXPECT_EQ(nullptr, result);
    // The type had already been switched when the format was refused, so the failing path too has
    // to put 7 back.
    EXPECT_EQ((std::vector<int>{3, 7}), KyrCCP_global_services::History());
    EXPECT_TRUE(CopiesInView("TestAnnotation").empty());
}

TEST_F(AnnotDuplicatorTest, AFormatTheCallerRegisteredStaysRegistered) {
    // Constructing a format registers it under its name and destroying it removes it. It is held
    // by pointer so that the test can end its life before the last check.
    auto kept = std::make_unique<KyrFormat>("KyrDrwCont");
    KyrISpecObject_var annotation = Feature("TestAnnotation");
    KyrIDftAnnotation* result = nullptr;
    ASSERT_EQ(S_OK, duplicator->DuplicateAnnotation(annotation.get(), &result, nullptr));
    // The temporary handle drops the returned reference at once; the copy itself is not looked at
    // here.
    KyrAdopt(result);
    EXPECT_EQ(kept.get(), KyrFormat::GetRegisteredFormat("KyrDrwCont"));
    kept.reset();
    EXPECT_EQ(nullptr, KyrFormat::GetRegisteredFormat("KyrDrwCont"));
}

TEST_F(AnnotDuplicatorTest, AViewWhoseContainerCannotCopyAndPasteChangesNothing) {
    KyrISpecObject_var view(drawing.view.get());
    KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
    KyrSpecSetPastable(container.get(), false);
    KyrISpecObject_var annotation = Feature("TestAnnotation");
    KyrIDftAnnotation* result = nullptr;
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotation(annotation.get(), &result, nullptr));
    KyrRawCollPV annotations, results;
    annotations.Append(static_cast<KyrBaseUnknown*>(annotation.get()));
    EXPECT_EQ(E_FAIL, duplicator->DuplicateAnnotations(annotations, results, nullptr));
    // An empty history shows that the container is checked before the type is touched, whereas a
    // refused format leaves 3 and 7 behind.
    EXPECT_TRUE(KyrCCP_global_services::History().empty());
    EXPECT_TRUE(CopiesInView("TestAnnotation").empty());
    // The checks above are all EXPECT, which do not leave the test when they fail, so this line is
    // reached and the container is pastable again.
    KyrSpecSetPastable(container.get(), true);
}
